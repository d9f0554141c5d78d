/*
 * Describes the dessert parlour's kitchen as rows of data: what is cooked or made, which plates
 * take it, and which keys, prices and timers apply. registerTable7 adds the table's own classes,
 * opens a KitchenRows and passes it through addWafers, addCakes, addBowls and addMilk, then lists
 * the order icons and registers the cards. Rows refer to one another by name, so the items in a
 * plate's routes must be spelled as in the rows that define them. Upgrade keys and economy
 * properties are shared with the cards in the same way.
 */
#include "restaurants/table7/Table7.h"

#include "restaurants/table7/IceCreamBowl.h"
#include "shift/kitchen/KitchenRows.h"
#include "shift/kitchen/PouringJug.h"
#include "shift/kitchen/TimerBubble.h"

namespace marvoni {

namespace {

// These group names are each used twice, as the parent of add-on rows and in the loop of
// registerTable7 that creates the groups, so a constant keeps the two spellings the same.
constexpr Key waferAddOns = "Table7_WaferAdOns";
constexpr Key cakeAddOns = "Table7_CakeAdOns";
constexpr Key bowlAddOns = "Table7_IceCreamAdOns";
constexpr float linger = TimerBubble::lingerTime;

// clang-format off
void addWafers(KitchenRows& rows) {
    // Each hint pairs a level with an order ID. The levels are those at which the cards show the
    // new food: 165 for the wafer, 170 for the chocolate flower, 175 for the banana and 180 for
    // the chocolate wafer.
    const Hints hints{{165, "T7_A1"}, {170, "T7_A2"}, {175, "T7_A3"}, {180, "T7_A4"}};
    rows.cookingItem({.name = "Table7_Wafers", .upgradeKey = upgradeTable7Wafers, .price = PRICE_OF_TABLE_7_WAFERS, .ingredient = table7Wafers, .unlockDisplay = true});
    // dishKey names the dish that the add-on goes on, so the flower is tied to the wafer's key as
    // well as its own. The order icons repeat the same pair.
    rows.addOn({.name = "Table7_Flower_choco", .parent = waferAddOns, .upgradeKey = upgradeTable7FlowerChoco, .price = PRICE_OF_TABLE_7_FLOWER_CHOCO, .ingredient = table7FlowerChoco, .unlockDisplay = true, .dishKey = upgradeTable7Wafers});
    rows.addOn({.name = "Table7_ChocolateWafer", .parent = waferAddOns, .upgradeKey = upgradeTable7ChocolateWafer, .price = PRICE_OF_TABLE_7_CHOCOLATE_WAFER, .ingredient = table7ChocolateWafer, .unlockDisplay = true, .dishKey = upgradeTable7Wafers});
    rows.addOn({.name = "Table7_Banana", .parent = waferAddOns, .upgradeKey = upgradeTable7Banana, .price = PRICE_OF_TABLE_7_BANANA, .ingredient = table7Banana, .unlockDisplay = true, .dishKey = upgradeTable7Wafers});

    // noBurnLevel repeats 165, the level of the first hint and the shownLevel of the wafer's card,
    // so the three have to move together.
    rows.stove({.name = "Table7_WaferStove", .takes = {"Table7_Wafers"}, .unlockKey = unlockTable7WaferStove,
                .cookTime = TIMER_OF_COOKING_TABLE_7_WAFER_STOVE, .burnTime = TIMER_OF_BURNING_TABLE_7_WAFER_STOVE,
                .noBurnLevel = 165, .hints = hints, .startSounds = {&SoundManager::ovenDoorCloseSound, &SoundManager::ovenSound}});
    // The chocolate flower and the chocolate wafer share slot 1, while the banana has slot 2 and
    // can join either of them. The first route names no slot, which makes the wafer the main item.
    rows.plate({.name = "Table7_WaferPlate", .unlockKey = unlockTable7WaferPlate, .ingredient = table7WaferPlate, .hintOff = table7WaferPlateClickToturial, .routes = {
        {.items = {"Table7_Wafers"}, .hints = hints},
        {.items = {"Table7_Flower_choco", "Table7_ChocolateWafer"}, .slot = 1, .hints = hints},
        {.items = {"Table7_Banana"}, .slot = 2, .hints = hints}}});
}

void addCakes(KitchenRows& rows) {
    const Hints hints{{163, "T7_B1"}, {168, "T7_B2"}, {173, "T7_B3"}, {178, "T7_B4"}};
    // The maker sends finished cakes to the plates itself, so the hints sit here and the cake's
    // own route below has none.
    rows.maker({.name = "Table7_CakeMaker", .upgradeKey = upgradeTable7CakeMachine, .time = TIMER_OF_TABLE_7_CAKE_MAKER,
                .workSound = &SoundManager::ovenSound, .deliveryDelay = linger, .delivers = MakerRow::toPlates, .hints = hints, .unlockDisplay = true});
    rows.addOn({.name = "Table7_Cake", .upgradeKey = upgradeTable7Cake, .price = PRICE_OF_TABLE_7_CAKE, .ingredient = table7Cake});
    rows.addOn({.name = "Table7_Cake_Fruit", .parent = cakeAddOns, .upgradeKey = upgradeTable7CakeFruit, .price = PRICE_OF_TABLE_7_CAKE_FRUIT, .ingredient = table7CakeFruit, .unlockDisplay = true, .dishKey = upgradeTable7Cake});
    rows.addOn({.name = "Table7_Cake_Chocolate", .parent = cakeAddOns, .upgradeKey = upgradeTable7CakeChocolate, .price = PRICE_OF_TABLE_7_CAKE_CHOCOLATE, .ingredient = table7CakeChocolate, .unlockDisplay = true, .dishKey = upgradeTable7Cake});

    rows.maker({.name = "Table7_IceCreamADonMaker", .upgradeKey = upgradeTable7IceCreamMachine, .time = TIMER_OF_TABLE_7_ICECREAM_MAKER,
                .startSounds = {&SoundManager::ovenDoorOpenSound}, .endSounds = {&SoundManager::ovenDoorCloseSound}, .deliveryDelay = linger, .hints = {{168, "T7_B2"}}, .unlockDisplay = true});
    // The ice cream for cakes goes by the machine's key, not by the upgradeTable7CakeIceCream of
    // its price card. Maker, add-on, holder and order icon all use this one key, so change them
    // together.
    rows.addOn({.name = "Table7_Cake_IceCream", .parent = cakeAddOns, .upgradeKey = upgradeTable7IceCreamMachine, .price = PRICE_OF_TABLE_7_CAKE_ICECREAM, .ingredient = table7CakeIceCream, .dishKey = upgradeTable7Cake});
    rows.holder({.name = "Table7_IceCreamConeHolder", .takes = {"Table7_Cake_IceCream"}, .upgradeKey = upgradeTable7IceCreamMachine});

    // Layers do not follow slots: the chocolate has slot 3 but layer 1, with the ice cream on 2
    // and the fruit on 3. The stacking is therefore fixed, whichever topping is added first.
    rows.plate({.name = "Table7_CakePlate", .unlockKey = unlockTable7CakePlate, .ingredient = table7CakePlate, .hintOff = table7CakePlateClickToturial, .routes = {
        {.items = {"Table7_Cake"}},
        {.items = {"Table7_Cake_IceCream"}, .slot = 1, .hints = hints, .layer = 2},
        {.items = {"Table7_Cake_Fruit"}, .slot = 2, .hints = hints, .layer = 3},
        {.items = {"Table7_Cake_Chocolate"}, .slot = 3, .hints = hints, .layer = 1}}});
}

void addBowls(KitchenRows& rows) {
    // Table7Customer::loadOrders knows a bowl by the T7_D at the start of its order ID. A bowl
    // ordered under another prefix would show its scoops piled up in the middle.
    const Hints hints{{161, "T7_D1"}, {162, "T7_D13"}, {167, "T7_D2"}, {172, "T7_D4"}, {177, "T7_D3"}, {182, "T7_D5"}, {184, "T7_D37"}};
    // It sets no dishKey, so scoops and toppings hang on their own keys alone, as their order
    // icons do.
    const auto forBowl = [&](Key name, Key upgradeKey, Property price, Key ingredient) {
        rows.addOn({.name = name, .parent = bowlAddOns, .upgradeKey = upgradeKey, .price = price, .ingredient = ingredient, .unlockDisplay = true});
    };
    forBowl("Table7_IceCream_Mango", upgradeTable7MangoIceCream1, PRICE_OF_TABLE_7_ICECREAM_MANGO, table7IceCream_Mango);
    forBowl("Table7_IceCream_Pista", upgradeTable7PistaIceCream2, PRICE_OF_TABLE_7_ICECREAM_PISTA, table7IceCream_Pista);
    // This is the strawberry scoop, which goes into the main slot. The similar name
    // Table7_IceCreamStrabery below is the topping of slot 2.
    forBowl("Table7_Item_IceCream_Strabery", upgradeTable7StraberyIceCream3, PRICE_OF_TABLE_7_ITEM_ICECREAM_STRABERY, table7IceCream_Strabery);
    forBowl("Table7_IceCreamWaffer", upgradeTable7IceCreamWaffer, PRICE_OF_TABLE_7_ICECREAM_WAFER, table7IceCreamWafers);
    forBowl("Table7_IceCreamChocolate", upgradeTable7IceCreamChocolate, PRICE_OF_TABLE_7_ICECREAM_CHOCOLATE, table7IceCreamChocolate);
    forBowl("Table7_IceCreamCandies", upgradeTable7IceCreamCandies, PRICE_OF_TABLE_7_ICECREAM_CANDIES, table7IceCreamCandies);
    forBowl("Table7_IceCreamStrabery", upgradeTable7IceCreamStrabery, PRICE_OF_TABLE_7_ICECREAM_STRABERY, table7IceCreamStrabery);
    forBowl("Table7_IceCreamBerries", upgradeTable7IceCreamBerries, PRICE_OF_TABLE_7_ICECREAM_BERRIES, table7IceCreamBerries);
    forBowl("Table7_IceCreamPineApple", upgradeTable7IceCreamPineApple, PRICE_OF_TABLE_7_ICECREAM_PINEAPPLE, table7IceCreamPineApple);

    // room lets the main slot take three scoops, in any mix of flavours. The number is tied to
    // IceCreamBowl, whose scoopPositions and chocolateShown need an entry for each scoop. The
    // chocolate's slot comes from chocolateSlot because fitToppingsToScoops looks for it there.
    rows.plate<IceCreamBowl>({.name = "Table7_IceCreamPlate", .unlockKey = unlockTable7IceCreamPlate, .ingredient = table7IceCreamPlate, .hintOff = table7IceCreamPlateClickToturial, .routes = {
        {.items = {"Table7_IceCream_Mango", "Table7_IceCream_Pista", "Table7_Item_IceCream_Strabery"}, .hints = hints, .room = scoopsInBowl},
        {.items = {"Table7_IceCreamPineApple", "Table7_IceCreamBerries"}, .slot = 1, .hints = hints, .layer = 2},
        {.items = {"Table7_IceCreamStrabery"}, .slot = 2, .hints = hints},
        {.items = {"Table7_IceCreamCandies"}, .slot = 3, .hints = hints},
        {.items = {"Table7_IceCreamWaffer"}, .slot = 4, .hints = hints, .layer = -1},
        {.items = {"Table7_IceCreamChocolate"}, .slot = IceCreamBowl::chocolateSlot, .hints = hints, .layer = 1}},
        .squash = {1.2f, 0.7f}});
}

void addMilk(KitchenRows& rows) {
    // One row describes jug, glass and holder together. The upgrade key is the jug's, while the
    // price property is the one that the glass's card raises.
    addJug(rows, {.jug = "Table7_MilkJug", .glass = "Table7_MilkGlass", .holder = "Table7_MilkGlassHolder", .upgradeKey = upgradeTable7MilkJug,
                  .time = TIMER_OF_TABLE_7_MILK_JUG, .price = PRICE_OF_TABLE_7_MILK_GLASS, .ingredient = table7MilkGlass, .hintOff = table7MilkClickToturial});
}
// clang-format on

} // namespace

void registerTable7(Registry& registry) {
    registry.add<IceCreamBowl, Plate>("IceCreamBowl");
    registry.add<Table7Customer, Customer>("Table7Customer");
    KitchenRows rows(registry, "Table7", {.addOnTapSound = true, .burntTapHidesHint = true});
    for (const Key group : {waferAddOns, cakeAddOns, bowlAddOns})
        rows.group(group, "Table7_AdOns");
    addWafers(rows);
    addCakes(rows);
    addBowls(rows);
    addMilk(rows);
    // An icon row gives a sprite, its key and, for what goes on a wafer or a cake, the key of the
    // dish beneath. Milk goes by the jug's key, as in addMilk.
    rows.orderIcons({
        {"table7WaferSprite", upgradeTable7Wafers},
        {"table7FlowerChocolateSprite", upgradeTable7FlowerChoco, upgradeTable7Wafers},
        {"table7BananaSprite", upgradeTable7Banana, upgradeTable7Wafers},
        {"table7ChocolateWaferSprite", upgradeTable7ChocolateWafer, upgradeTable7Wafers},
        {"table7CakeSprite", upgradeTable7Cake},
        {"table7IceCreamCakeSprite", upgradeTable7IceCreamMachine, upgradeTable7Cake},
        {"table7FruitCakeSprite", upgradeTable7CakeFruit, upgradeTable7Cake},
        {"table7ChocolateCakeSprite", upgradeTable7CakeChocolate, upgradeTable7Cake},
        {"table7MangoIceCreamSprite", upgradeTable7MangoIceCream1},
        {"table7PistaIceCreamSprite", upgradeTable7PistaIceCream2},
        {"table7Strabery_IceCreamSprite", upgradeTable7StraberyIceCream3},
        {"table7WaferIceCreamSprite", upgradeTable7IceCreamWaffer},
        {"table7ChocolateIcecreamSprite", upgradeTable7IceCreamChocolate},
        {"table7CandiesIceCreamSprite", upgradeTable7IceCreamCandies},
        {"table7StraberyIceCreamSprite", upgradeTable7IceCreamStrabery},
        {"table7BerryIceCreamSprite", upgradeTable7IceCreamBerries},
        {"table7IceCreamPineAppleSprite", upgradeTable7IceCreamPineApple},
        {"table7MilkGlassSprite", upgradeTable7MilkJug},
    });
    registerTable7Cards(registry);
}

} // namespace marvoni
