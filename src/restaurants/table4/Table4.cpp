/*
 * Enters the coffee house's kitchen in the registry: doughnuts and cakes that are cooked, plated
 * and topped, coffee and cookies from machines, and a pastry stand. Doughnuts and cakes are built
 * alike, with one list of hints per dish that goes unchanged to the plate and, with a condition on
 * its first entry, to the stove. Rows find one another by name and share upgrade keys with the
 * cards. registerTable4 adds the types that rows ask for by template argument, fills one
 * KitchenRows dish by dish, then adds the order icons and the cards.
 */
#include "restaurants/table4/Table4.h"

#include "core/GameEconomy.h"
#include "engine/Log.h"
#include "restaurants/table4/Pastries.h"
#include "shift/kitchen/CookBurnStove.h"
#include "shift/kitchen/KitchenRows.h"

#include <string>

namespace marvoni {

namespace {

/// On the first level a stove says nothing until the player has been shown its raw item.
Hints afterFirstStep(Hints hints, Key step) {
    // Needs a list that isn't empty, since front() has no meaning on an empty one; both callers
    // start theirs at firstLevel. The list comes in by value, so the condition goes on a copy and
    // the plate's routes keep their hints without it.
    hints.front().onlyAfter = step;
    return hints;
}

// Both stoves use it as their noBurnLevel and as the level of their first hint, so changing it
// moves these together. It agrees with the shownLevel of the cards that open at 80.
constexpr int firstLevel = 81;

/// Notes in the log when it leads the first level's player on to the doughnut plate.
class DonutFryer : public CookBurnStove {
protected:
    void playTutorial() override {
        // Reads the same key that afterFirstStep() puts on the fryer's first hint, so the note is
        // written when the raw doughnut has been shown on level 81. The condition guards just the
        // log line; the base tutorial runs either way.
        if (economy().levelNumber == firstLevel && economy().getPreffrenceValue(table4DonutClickToturial) == 1)
            logInfo("Send Id for Tutorial:");
        CookBurnStove::playTutorial();
    }
};

/// Notes in the log what the save says of the ovens bought.
class CakeOven : public CookBurnStove {
public:
    void upgradeItems() override {
        // Logged before the base call, so the number is the one saved before this upgrade pass
        // does its work. The key comes from the row, which for this oven is
        // unlockTable4CakeStoves.
        logInfo("Unlock Cake Stove : " + std::to_string(economy().getPreffrenceValue(row.unlockKey)));
        CookBurnStove::upgradeItems();
    }
};

// clang-format off
void addDoughnuts(KitchenRows& rows) {
    rows.cookingItem({.name = "Table4_Donut", .upgradeKey = upgradeTable4Donut, .price = PRICE_OF_TABLE_4_Donut, .ingredient = table4Donut});
    rows.group("Table4_DonutAdOn", "Table4_AdOns");
    // The dishKey in this row and the five below is the doughnut's own upgrade key, and the order
    // icons repeat it as their third value. A topping added here needs it in both places.
    rows.addOn({.name = "Table4_ChoclateDonutFlavour", .parent = "Table4_DonutAdOn", .upgradeKey = upgradeTable4DonutChoclateFlavour, .price = PRICE_OF_TABLE_4_DonutChoclateFlavour, .ingredient = table4ChoclateDonutFlavour, .unlockDisplay = true, .dishKey = upgradeTable4Donut});
    rows.addOn({.name = "Table4_MangoDonutFlavour", .parent = "Table4_DonutAdOn", .upgradeKey = upgradeTable4DonutMangoFlavour, .price = PRICE_OF_TABLE_4_DonutMangoFlavour, .ingredient = table4MangoDonutFlavour, .unlockDisplay = true, .dishKey = upgradeTable4Donut});
    rows.addOn({.name = "Table4_Strabery_Flavour", .parent = "Table4_DonutAdOn", .upgradeKey = upgradeTable4DonutStraberyFlavour, .price = PRICE_OF_TABLE_4_DonutStraberyFlavour, .ingredient = table4StraberyDonutFlavour, .unlockDisplay = true, .dishKey = upgradeTable4Donut});
    rows.addOn({.name = "Table4_Coconut", .parent = "Table4_DonutAdOn", .upgradeKey = upgradeTable4Coconut, .price = PRICE_OF_TABLE_4_Coconut, .ingredient = table4Coconut, .unlockDisplay = true, .dishKey = upgradeTable4Donut});
    rows.addOn({.name = "Table4_Sparkle", .parent = "Table4_DonutAdOn", .upgradeKey = upgradeTable4Sparkle, .price = PRICE_OF_TABLE_4_Sparkle, .ingredient = table4Sparkle, .unlockDisplay = true, .dishKey = upgradeTable4Donut});
    rows.addOn({.name = "Table4_RedSparkle", .parent = "Table4_DonutAdOn", .upgradeKey = upgradeTable4RedSparkle, .price = PRICE_OF_TABLE_4_RedSparkle, .ingredient = table4RedSparkle, .unlockDisplay = true, .dishKey = upgradeTable4Donut});

    // After the first, each level is the shownLevel of a topping's card: chocolate 87, mango 91,
    // strawberry 95, coconut 99, sparkle 102 and red sparkle 106. If a card moves to another
    // level, its hint has to move with it.
    const Hints hints{{firstLevel, "T4_A1"}, {87, "T4_A2"}, {91, "T4_A3"}, {95, "T4_A4"}, {99, "T4_A5"}, {102, "T4_A6"}, {106, "T4_A7"}};
    rows.stove<DonutFryer>({.name = "Table4_DonutStove", .takes = {"Table4_Donut"}, .unlockKey = unlockTable4DonutFryer,
                .cookTime = TIMER_OF_COOKING_TABLE_4_DONUT_FRYER, .burnTime = TIMER_OF_BURNING_TABLE_4_DONUT_FRYER,
                .noBurnLevel = firstLevel, .hints = afterFirstStep(hints, table4DonutClickToturial), .startSounds = {&SoundManager::boilingSound}});
    // Items listed in one route are alternatives for the same slot: chocolate, mango and
    // strawberry compete for slot 1, while coconut and the sparkles share slot 2. A doughnut can
    // thus have a flavour and a sprinkling, but not two flavours. The routes share the full hint
    // list, where the cantina's empanada plate gives each route its own.
    rows.plate({.name = "Table4_DonutPlate", .unlockKey = unlockTable4DonutPlates, .ingredient = table4DonutPlate, .hintOff = table4DonutPlateToturial, .routes = {
        {.items = {"Table4_Donut"}, .hints = hints},
        {.items = {"Table4_ChoclateDonutFlavour", "Table4_MangoDonutFlavour", "Table4_Strabery_Flavour"}, .slot = 1, .hints = hints},
        {.items = {"Table4_Coconut", "Table4_Sparkle", "Table4_RedSparkle"}, .slot = 2, .hints = hints}}});
}

void addCakes(KitchenRows& rows) {
    rows.cookingItem({.name = "Table4_Cake", .upgradeKey = upgradeTable4Cake, .price = PRICE_OF_TABLE_4_Cake, .ingredient = table4Cake});
    rows.group("Table4_CakeAdOn", "Table4_AdOns");
    rows.addOn({.name = "Table4_ChoclateCakeFlavour", .parent = "Table4_CakeAdOn", .upgradeKey = upgradeTable4CakeChoclateFlavour, .price = PRICE_OF_TABLE_4_CakeChoclateFlavour, .ingredient = table4ChoclateCakeFlavour, .unlockDisplay = true, .dishKey = upgradeTable4Cake});
    rows.addOn({.name = "Table4_MangoCakeFlavour", .parent = "Table4_CakeAdOn", .upgradeKey = upgradeTable4CakeMangoFlavour, .price = PRICE_OF_TABLE_4_CakeMangoFlavour, .ingredient = table4MangoCakeFlavour, .unlockDisplay = true, .dishKey = upgradeTable4Cake});
    rows.addOn({.name = "Table4_CreamCake", .parent = "Table4_CakeAdOn", .upgradeKey = upgradeTable4CakeCream, .price = PRICE_OF_TABLE_4_CakeCream, .ingredient = table4CreamCake, .unlockDisplay = true, .dishKey = upgradeTable4Cake});
    rows.addOn({.name = "Table4_BerriesCake", .parent = "Table4_CakeAdOn", .upgradeKey = upgradeTable4CakeBerries, .price = PRICE_OF_TABLE_4_CakeBerries, .ingredient = table4BerriesCake, .unlockDisplay = true, .dishKey = upgradeTable4Cake});
    rows.addOn({.name = "Table4_Strabery", .parent = "Table4_CakeAdOn", .upgradeKey = upgradeTable4CakeStrabery, .price = PRICE_OF_TABLE_4_CakeStrabery, .ingredient = table4Strabery, .unlockDisplay = true, .dishKey = upgradeTable4Cake});
    rows.addOn({.name = "Table4_PineApple", .parent = "Table4_CakeAdOn", .upgradeKey = upgradeTable4CakePineApple, .price = PRICE_OF_TABLE_4_CakePineApple, .ingredient = table4PineApple, .unlockDisplay = true, .dishKey = upgradeTable4Cake});

    // Follows the cake cards in the same way as the doughnut list: chocolate 89, mango 93, cream
    // 97, berries 100, strawberry 104 and pineapple 108.
    const Hints hints{{firstLevel, "T4_B1"}, {89, "T4_B2"}, {93, "T4_B3"}, {97, "T4_B4"}, {100, "T4_B5"}, {104, "T4_B6"}, {108, "T4_B7"}};
    // The condition uses the cake's own tutorial key, not the doughnut's, so the two first hints
    // of level 81 wait for separate steps.
    rows.stove<CakeOven>({.name = "Table4_CakeStove", .takes = {"Table4_Cake"}, .unlockKey = unlockTable4CakeStoves,
                .cookTime = TIMER_OF_COOKING_TABLE_4_CAKE_BHATTI, .burnTime = TIMER_OF_BURNING_TABLE_4_CAKE_BHATTI,
                .noBurnLevel = firstLevel, .hints = afterFirstStep(hints, table4CakeClickToturial), .startSounds = {&SoundManager::ovenSound}});
    rows.plate({.name = "Table4_CakePlate", .unlockKey = unlockTable4CakePlates, .ingredient = table4CakePlate, .hintOff = table4CakePlateToturial, .routes = {
        {.items = {"Table4_Cake"}, .hints = hints},
        {.items = {"Table4_ChoclateCakeFlavour", "Table4_MangoCakeFlavour", "Table4_CreamCake"}, .slot = 1, .hints = hints},
        {.items = {"Table4_BerriesCake", "Table4_Strabery", "Table4_PineApple"}, .slot = 2, .hints = hints}}});
}

void addCoffee(KitchenRows& rows) {
    // Starts by itself and is set going again by restartsMaker on the coffee row, so the two
    // settings belong together. Machine, coffee and holder have one upgrade key and go up as one.
    rows.maker({.name = "Table4_CofeeMachine", .upgradeKey = upgradeTable4CoffeMachine, .time = TIMER_OF_TABLE_4_COFFE_MAKER, .starts = MakerRow::byItself, .workSound = &SoundManager::juiceMakingSound});
    rows.product({.name = "Table4_Cofee", .upgradeKey = upgradeTable4CoffeMachine, .price = PRICE_OF_TABLE_4_Cofee, .ingredient = table4Cofee, .hintOff = table4CofeeTutorial, .restartsMaker = true});
    rows.holder({.name = "Table4_CofeeHolder", .takes = {"Table4_Cofee"}, .upgradeKey = upgradeTable4CoffeMachine});
}

void addCookiesAndPastries(KitchenRows& rows) {
    // Unlike the coffee machine, this oven starts when it is fed, and the cookies row accordingly
    // has no restartsMaker.
    rows.maker({.name = "Table4_CookiesOven", .upgradeKey = upgradeTable4CookiesOven, .time = TIMER_OF_TABLE_4_COOKIES_MAKER, .starts = MakerRow::whenFed, .hintOff = HintOff::never, .workSound = &SoundManager::ovenSound,
                .startSounds = {&SoundManager::ovenDoorCloseSound}, .endSounds = {&SoundManager::ovenDoorOpenSound, &SoundManager::fryingCompleteSound}, .isSilentOnTap = true});
    rows.product({.name = "Table4_Cookies", .upgradeKey = upgradeTable4CookiesOven, .price = PRICE_OF_TABLE_4_Cookies, .ingredient = table4Cookies, .hintOff = table4CookiesTutorial, .unlockDisplay = true});
    // The one hint is for any level instead of a list by level, so it needs no change when the
    // cards' levels do.
    rows.holder({.name = "Table4_CookiesHolder", .takes = {"Table4_Cookies"}, .upgradeKey = upgradeTable4CookiesOven, .hints = {{Hint::anyLevel, "T4_C1_CLICK"}}});
    // Has no maker and no holder to go with it: PastrySource counts as ready at all times and
    // hands out copies of itself.
    rows.product<PastrySource>({.name = "Table4_Pestries", .upgradeKey = upgradeTable4Pestries, .price = PRICE_OF_TABLE_4_Pestries, .ingredient = table4Pestries, .hintOff = table4PestriesClickedToturial, .unlockDisplay = true});
}
// clang-format on

} // namespace

void registerTable4(Registry& registry) {
    // Puts Table4 in as a kind of Table. Its overrides call through pestries without testing it,
    // so the link of that name, declared in describe(), has to be filled before the table upgrades
    // or serves.
    registry.add<Table4, Table>("Table4");
    registry.add<PastrySource, ReadyToServeItems>("PastrySource");
    // This class and CakeOven are in the unnamed namespace, so no other source file can name them
    // and they have to be registered here.
    registry.add<DonutFryer, CookBurnStove>("DonutFryer");
    registry.add<CakeOven, CookBurnStove>("CakeOven");

    // The options hold for the whole table, since the four dish functions share this one object.
    KitchenRows rows(registry, "Table4", {.addOnTapSound = true, .burntTapHidesHint = true});
    addDoughnuts(rows);
    addCakes(rows);
    addCoffee(rows);
    addCookiesAndPastries(rows);
    // The third value, where there is one, is the dish that a topping goes on. Coffee, cookies and
    // pastries stand alone and have just their own key.
    rows.orderIcons({
        {"table4DonutSprite", upgradeTable4Donut},
        {"table4chocklateDonutSprite", upgradeTable4DonutChoclateFlavour, upgradeTable4Donut},
        {"table4MangoDonutSprite", upgradeTable4DonutMangoFlavour, upgradeTable4Donut},
        {"table4StraberDonutSprite", upgradeTable4DonutStraberyFlavour, upgradeTable4Donut},
        {"table4CoconutSprite", upgradeTable4Coconut, upgradeTable4Donut},
        {"table4SprinkleSprite", upgradeTable4Sparkle, upgradeTable4Donut},
        {"table4RedSprinkleSprite", upgradeTable4RedSparkle, upgradeTable4Donut},
        {"table4CakeSprite", upgradeTable4Cake},
        {"table4ChocklateCakeSprite", upgradeTable4CakeChoclateFlavour, upgradeTable4Cake},
        {"table4MangoCakeSprite", upgradeTable4CakeMangoFlavour, upgradeTable4Cake},
        {"table4CramCakeSprite", upgradeTable4CakeCream, upgradeTable4Cake},
        {"table4BerriesSprite", upgradeTable4CakeBerries, upgradeTable4Cake},
        {"table4StraberyCakeSprite", upgradeTable4CakeStrabery, upgradeTable4Cake},
        {"table4PineAppleSprite", upgradeTable4CakePineApple, upgradeTable4Cake},
        {"table4CookiesSprite", upgradeTable4CookiesOven},
        {"table4CofeeSprite", upgradeTable4CoffeMachine},
        {"table4PestriesSprite", upgradeTable4Pestries},
    });
    registerTable4Cards(registry);
}

} // namespace marvoni
