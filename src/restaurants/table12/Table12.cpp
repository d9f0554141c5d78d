/*
 * Registers the Table12 kitchen as data: four helpers describe one dish each, with its foods, the
 * machines or pan that make them, the holders where some of them wait and the plate they end on.
 * Rows refer to one another by name, so a food's name must read the same in its own row and in the
 * takes or items that accept it. registerTable12 passes one KitchenRows through the helpers in
 * turn, then lists the order icons and registers the cards. BrownyPlate is the one piece of
 * behaviour here: it restacks the food each time a topping lands.
 */
#include "restaurants/table12/Table12.h"

#include "shift/kitchen/KitchenRows.h"

namespace marvoni {

namespace {

/// The ice cream goes back on top whenever something lands here, and then each topping takes the place of its slot
/// among what lies on the plate: a wafer that lands after the ice cream lies in front of it until the next topping.
class BrownyPlate : public Plate {
protected:
    void arrange(Ref<Food> item, const PlateRoute& route) override {
        Plate::arrange(item, route);
        // The main dish stays where Plate::arrange put it; the restacking below is for toppings.
        if (route.isMain())
            return;
        // The ice cream has to move before the new item's index is set, because taking a sibling
        // to the front shifts those that stood above it. A child may be something other than food,
        // so the result of get is tested before isAnyOf is called on it.
        for (const auto& other : parentOfItems->children())
            if (const auto food = other->get<Food>(); food && food->isAnyOf({"Table12_BrownyIceCream"}))
                other->moveToFront();
        // Say brownie, ice cream and wafer land in that order: the wafer's landing lifts the ice
        // cream to the top, then index 2 puts the wafer above it again. A cherry landing next
        // lifts the ice cream once more and takes index 1, which leaves brownie, cherry, wafer,
        // ice cream from back to front.
        item->setSiblingIndex(route.slot);
    }
};

// The tutorial moves on a step whenever something lands on a plate or in a holder. A batch counts as one landing, or
// an upgraded machine would skip the steps that follow it.

// clang-format off
void addEggs(KitchenRows& rows) {
    // The stove and the plate's routes share these steps because an egg lands twice, first in the
    // pan and then on the plate.
    const Hints hints{{281, "T12_A1"}, {288, "T12_A2"}, {299, "T12_A3"}, {308, "T12_A4"}};
    rows.cookingItem({.name = "Table12_Egg", .upgradeKey = UpgradeTable12Egg, .price = PRICE_OF_TABLE_12_EGG, .ingredient = table12Egg});
    rows.group("Table12_EggAdOn", "Table12_Adons");
    rows.addOn({.name = "Table12_Fries", .parent = "Table12_EggAdOn", .upgradeKey = UpgradeTable12Fries, .price = PRICE_OF_TABLE_12_FRIES, .ingredient = table12Fries, .unlockDisplay = true});
    rows.addOn({.name = "Table12_Steak", .parent = "Table12_EggAdOn", .upgradeKey = UpgradeTable12Steak, .price = PRICE_OF_TABLE_12_STEAK, .ingredient = table12Steak, .unlockDisplay = true});
    // The slice, the toaster and the slice holder all carry the toaster's key, so one saved level
    // governs the three.
    rows.addOn({.name = "Table12_Slice", .parent = "Table12_EggAdOn", .upgradeKey = UpgradeTable12Toaster, .price = PRICE_OF_TABLE_12_SLICE, .ingredient = table12Slice, .hintOff = HintOff::never});

    // noBurnLevel is the level of the first hint, 281, so moving that tutorial to another level
    // means changing both. This is the one row of the kitchen with a burn time; the machines below
    // have a single time.
    rows.stove({.name = "Table12_EggStove", .takes = {"Table12_Egg"}, .unlockKey = unlockTable12EggStove,
                .cookTime = COOKING_TIME_OF_TABLE_12_EGG_STOVE, .burnTime = BURNING_TIME_OF_TABLE_12_EGG_STOVE, .noBurnLevel = 281, .hints = hints,
                .workSound = &SoundManager::fryingSound});
    // Slices go to a holder rather than straight to a plate, so their landing there is a tutorial
    // step of its own. The pair for 299 is written out again from the list above, and the two must
    // change together.
    rows.maker({.name = "Table12_Toaster", .upgradeKey = UpgradeTable12Toaster, .time = TIMER_OF_TABLE_12_TOASTER, .hintOff = table12ToasterClickTutorial,
                .workSound = &SoundManager::ovenDoorOpenSound, .deliveryDelay = 0.1f, .hints = {{299, "T12_A3"}}, .unlockDisplay = true});
    rows.holder({.name = "Table12_SliceHolder", .takes = {"Table12_Slice"}, .upgradeKey = UpgradeTable12Toaster});
    // The egg's route names no slot because it is the dish itself; the add-ons count from 1, each
    // with a place of its own whatever order they land in.
    rows.plate({.name = "Table12_EggPlate", .unlockKey = unlockTable12EggPlates, .ingredient = table12EggPlate, .hintOff = table12EggPlateTutorial, .routes = {
        {.items = {"Table12_Egg"}, .hints = hints},
        {.items = {"Table12_Fries"}, .slot = 1, .hints = hints},
        {.items = {"Table12_Steak"}, .slot = 2, .hints = hints},
        {.items = {"Table12_Slice"}, .slot = 3, .hints = hints, .layer = 0}}});
}

void addCakes(KitchenRows& rows) {
    const Hints hints{{281, "T12_B1"}, {291, "T12_B2"}, {301, "T12_B3"}, {311, "T12_B4"}};
    rows.product<PlatedProduct>({.name = "Table12_Cake", .upgradeKey = UpgradeTable12CakeOven, .price = PRICE_OF_TABLE_12_CAKE, .ingredient = table12Cake, .hintOff = HintOff::onFirstTap, .rawTapSound = true});
    rows.group("Table12_CakeAdOns", "Table12_Adons");
    // dishKey ties the chocolate's look on the plate to the cake oven's level, while upgradeKey
    // stays its own. The berries and the ice cream need no such tie.
    rows.addOn({.name = "Table12_Chocolate", .parent = "Table12_CakeAdOns", .upgradeKey = UpgradeTable12Chocolate, .price = PRICE_OF_TABLE_12_CHOCOLATE, .ingredient = table12Chocolate, .unlockDisplay = true, .dishKey = UpgradeTable12CakeOven});
    rows.addOn({.name = "Table12_Berries", .parent = "Table12_CakeAdOns", .upgradeKey = UpgradeTable12Berries, .price = PRICE_OF_TABLE_12_BERRIES, .ingredient = table12Berries, .unlockDisplay = true});
    rows.addOn({.name = "Table12_CakeIceCream", .parent = "Table12_CakeAdOns", .upgradeKey = UpgradeTable12IceCream, .price = PRICE_OF_TABLE_12_CAKE_ICECREAM, .ingredient = table12CakeIceCream, .unlockDisplay = true});

    // toPlates sends a finished batch directly to the plates, which is why cakes have no holder
    // row.
    rows.maker({.name = "Table12_CakeOven", .upgradeKey = UpgradeTable12CakeOven, .time = TIMER_OF_TABLE_12_CAKE_MAKER, .hintOff = HintOff::never, .workSound = &SoundManager::ovenSound,
                .startSounds = {&SoundManager::ovenDoorCloseSound}, .endSounds = {&SoundManager::ovenDoorOpenSound, &SoundManager::fryingCompleteSound},
                .delivers = MakerRow::toPlates, .hints = hints, .isSilentOnTap = true});
    // The cake's own route carries no hints because the oven that delivers it already does. Adding
    // them here would count the same landing in a second place; the toppings, which arrive by
    // hand, do need them.
    rows.plate({.name = "Table12_CakePlate", .unlockKey = unlockTable12CakePlates, .ingredient = table12CakePlate, .hintOff = table12CakePlateTutorial, .routes = {
        {.items = {"Table12_Cake"}},
        {.items = {"Table12_Chocolate"}, .slot = 1, .hints = hints},
        {.items = {"Table12_Berries"}, .slot = 2, .hints = hints},
        {.items = {"Table12_CakeIceCream"}, .slot = 3, .hints = hints}}});
}

void addBrownies(KitchenRows& rows) {
    const Hints hints{{286, "T12_C1"}, {296, "T12_C2"}, {305, "T12_C3"}, {313, "T12_C4"}};
    rows.product<PlatedProduct>({.name = "Table12_Browny", .upgradeKey = upgradeTable12BrownyOven, .price = PRICE_OF_TABLE_12_BROWNY, .ingredient = table12Browny});
    rows.group("Table12_BrownyAdOn", "Table12_Adons");
    rows.addOn({.name = "Table12_Cherry", .parent = "Table12_BrownyAdOn", .upgradeKey = upgradeTable12Cherry, .price = PRICE_OF_TABLE_12_CHERRY, .ingredient = table12Cherry, .unlockDisplay = true});
    rows.addOn({.name = "Table12_Waffer", .parent = "Table12_BrownyAdOn", .upgradeKey = upgradeTable12Waffer, .price = PRICE_OF_TABLE_12_WAFFER, .ingredient = table12Waffer, .unlockDisplay = true});
    // BrownyPlate looks for this very name when it lifts the ice cream, so a rename has to reach
    // the string there, the holder and the route as well.
    rows.addOn({.name = "Table12_BrownyIceCream", .parent = "Table12_BrownyAdOn", .upgradeKey = upgradeTable12IceCreamFreezer, .price = PRICE_OF_TABLE_12_BROWNY_ICECREAM, .ingredient = table12BrownyIceCream, .hintOff = HintOff::never});

    rows.maker({.name = "Table12_BrownyOven", .upgradeKey = upgradeTable12BrownyOven, .time = TIMER_OF_TABLE_12_BROWNY_MAKER, .hintOff = HintOff::onFirstTap, .busyTapHidesHint = true, .workSound = &SoundManager::ovenSound,
                .startSounds = {&SoundManager::ovenDoorCloseSound}, .endSounds = {&SoundManager::ovenDoorOpenSound, &SoundManager::fryingCompleteSound},
                .delivers = MakerRow::toPlates, .hints = hints, .unlockDisplay = true, .isSilentOnTap = true});
    // Works like the toaster, not like the brownie oven: the scoops go to a holder, and the one
    // hint repeats the pair for 305 from the list above.
    rows.maker({.name = "Table12_Freezer", .upgradeKey = upgradeTable12IceCreamFreezer, .time = TIMER_OF_TABLE_12_FREEZER, .hintOff = HintOff::onFirstTap, .busyTapHidesHint = true,
                .workSound = &SoundManager::iceScrachingSound, .deliveryDelay = 0.1f, .hints = {{305, "T12_C3"}}, .unlockDisplay = true, .isSilentOnTap = true});
    rows.holder({.name = "Table12_IceCreamHolder", .takes = {"Table12_BrownyIceCream"}, .upgradeKey = upgradeTable12IceCreamFreezer});
    // The template argument is what brings in BrownyPlate::arrange. The slots then serve a second
    // purpose, as the sibling indexes it sets, so renumbering them changes the stacking.
    rows.plate<BrownyPlate>({.name = "Table12_BrownyPlate", .unlockKey = unlockTable12BrownyPlates, .ingredient = table12BrownyPlate, .hintOff = table12BrownyPlateClickedToturial, .routes = {
        {.items = {"Table12_Browny"}},
        {.items = {"Table12_Cherry"}, .slot = 1, .hints = hints},
        {.items = {"Table12_Waffer"}, .slot = 2, .hints = hints},
        {.items = {"Table12_BrownyIceCream"}, .slot = 3, .hints = hints}}});
}

void addPanDeMuerto(KitchenRows& rows) {
    // Three steps where the other dishes have four, since this one has two add-ons instead of
    // three.
    const Hints hints{{283, "T12_D1"}, {293, "T12_D2"}, {303, "T12_D3"}};
    // The plate's first route finds the bread by this exact spelling, which differs from that of
    // the plate and the keys, so the two strings can only change together.
    rows.product<PlatedProduct>({.name = "Table12_Penderutro", .upgradeKey = upgradeTable12Pendermuerto, .price = PRICE_OF_TABLE_12_PENDERMUERTO, .ingredient = table12Pendermuerto, .unlockDisplay = true});
    rows.group("Table12_PenderuertoAdOn", "Table12_Adons");
    rows.addOn({.name = "Table12_Fruits", .parent = "Table12_PenderuertoAdOn", .upgradeKey = upgradeTable12Fruit, .price = PRICE_OF_TABLE_12_FRUITS, .ingredient = table12Fruit, .unlockDisplay = true});
    // The cream's own level picks its finer set on the plate; the furnace picks only its icon's.
    rows.addOn({.name = "Table12_Cream", .parent = "Table12_PenderuertoAdOn", .upgradeKey = upgradeTable12Cream, .price = PRICE_OF_TABLE_12_CREAM, .ingredient = table12Cream, .unlockDisplay = true, .dishKey = upgradeTable12Cream});

    // Unlike the ovens, the furnace shows its last bake until the next one.
    rows.maker({.name = "Table12_Bhatti", .upgradeKey = unlockTable12PendermuertoBhatti, .time = TIMER_OF_TABLE_12_BHATTI, .hintOff = HintOff::onFirstTap, .busyTapHidesHint = true,
                .workSound = &SoundManager::ovenSound, .delivers = MakerRow::toPlates, .hints = hints, .isSilentOnTap = true, .keepsFinishedLook = true});
    rows.plate({.name = "Table12_PendermuertoPlate", .unlockKey = unlockTable12PendermuertoPlates, .ingredient = table12PendermuertoPlate, .hintOff = table12PandermuertoPlateClickedToturial, .routes = {
        {.items = {"Table12_Penderutro"}},
        {.items = {"Table12_Fruits"}, .slot = 1, .hints = hints},
        {.items = {"Table12_Cream"}, .slot = 2, .hints = hints}}});
}
// clang-format on

} // namespace

void registerTable12(Registry& registry) {
    // Registered together with its base class, ahead of the plate row in addBrownies that uses it.
    registry.add<BrownyPlate, Plate>("BrownyPlate");
    KitchenRows rows(registry, "Table12", {.addOnTapSound = true, .burntTapHidesHint = true});
    // The two names differ only in the capital O and are not interchangeable: the groups of the
    // four dishes refer to the first one.
    rows.group("Table12_Adons", "Table12_AdOns");
    addEggs(rows);
    addCakes(rows);
    addBrownies(rows);
    addPanDeMuerto(rows);
    // An icon with two keys depends on two levels. The chocolate's, for example, takes its own and
    // the cake oven's, the same oven that its row names as dishKey.
    rows.orderIcons({
        {"table12EggSprite", UpgradeTable12Egg},
        {"table12FriesSprite", UpgradeTable12Fries},
        {"table12SteakSprite", UpgradeTable12Steak},
        {"table12SliceSprite", UpgradeTable12Toaster},
        {"table12CakeSprite", UpgradeTable12CakeOven},
        {"table12ChocolateSprite", UpgradeTable12Chocolate, UpgradeTable12CakeOven},
        {"table12BerriesSprite", UpgradeTable12Berries},
        {"table12IceCreamSprite", UpgradeTable12IceCream},
        {"table12BrownySprite", upgradeTable12BrownyOven},
        {"table12CherrySprite", upgradeTable12Cherry},
        {"table12WafferSprite", upgradeTable12Waffer},
        {"table12BrownyIceCreamSprite", upgradeTable12IceCreamFreezer},
        {"table12PendermuertoSprite", unlockTable12PendermuertoBhatti},
        {"table12CreamSprite", upgradeTable12Cream, unlockTable12PendermuertoBhatti},
        {"table12FruitSprite", upgradeTable12Fruit},
    });
    registerTable12Cards(registry);
}

} // namespace marvoni
