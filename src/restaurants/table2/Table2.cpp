/*
 * Sets up this restaurant's kitchen as rows of data: two grilled dishes with their toppings, a cup
 * machine and a juice jug. registerTable2 first registers the special classes that some rows use,
 * then passes one KitchenRows through the four helpers, and finishes with the order icons and the
 * cards. Within a grilled dish the food goes from its item row to a stove and on to a plate, and
 * the rows are linked by name strings, so a name has to be spelled alike in each place.
 */
#include "restaurants/table2/Table2.h"

#include "restaurants/table2/CucumberBoard.h"
#include "restaurants/table2/DishAddOn.h"
#include "restaurants/table2/VegetablePress.h"
#include "shift/kitchen/KitchenRows.h"
#include "shift/kitchen/PouringJug.h"

namespace marvoni {

namespace {

// clang-format off
void addOctopus(KitchenRows& rows) {
    rows.cookingItem({.name = "Table2_Octopus", .upgradeKey = upgradeTable2Octopus, .price = PRICE_OF_TABLE_2_OCTOPUS, .ingredient = table2Octopus});
    // The key is the cucumber's own, while dishKey points to the octopus it is laid on, because a
    // topping's look also depends on how far its dish has been upgraded.
    rows.addOn<CucumberBoard>({.name = "Table2_Salad_Cucumber", .upgradeKey = upgradeTable2SaladCucumber, .price = PRICE_OF_TABLE_2_SALAD_CUCUMBER, .ingredient = table2Cucumber, .unlockDisplay = true, .dishKey = upgradeTable2Octopus});
    rows.addOn<DishAddOn>({.name = "Table2_Salad_Onion", .upgradeKey = upgradeTable2SaladOnion, .price = PRICE_OF_TABLE_2_SALAD_ONION, .ingredient = table2Onion, .unlockDisplay = true, .dishKey = upgradeTable2Octopus});
    rows.group("Table2_Cucumber_Plate", "KitchenObject");
    // Takes the board's own name, because the slices that wait here are copies of the board.
    rows.holder({.name = "Table2_CucumberPlace", .takes = {"Table2_Salad_Cucumber"}});

    // Level 21 is both the level without burning and the level of the first hint, so a beginner
    // can't burn the octopus while being taught to grill it.
    rows.stove({.name = "Table2_OctopusStove", .takes = {"Table2_Octopus"}, .unlockKey = unlockTable2OctopusStoves,
                .cookTime = TIMER_OF_COOKING_TABLE_2_OCTOPUS_STOVE, .burnTime = TIMER_OF_BURNING_TABLE_2_OCTOPUS_STOVE,
                .noBurnLevel = 21, .hints = {{21, "T2_A1"}, {23, "T2_A2"}, {25, "T2_A3"}}});
    // Each route lists only the hints from the level that brings in its item: the octopus from 21,
    // the cucumber from 23, the onion from 25. CucumberBoard sends the same T2_A2 and T2_A3 after
    // its first cut, so changes to those levels or names belong in both places.
    rows.plate({.name = "Table2_OctopusPlate", .unlockKey = unlockTable2OctopusPlates, .ingredient = table2OcopusPlate, .hintOff = table2OctopusPlateToturial, .routes = {
        {.items = {"Table2_Octopus"}, .hints = {{21, "T2_A1", table2OctopusToturial}, {23, "T2_A2"}, {25, "T2_A3"}}},
        {.items = {"Table2_Salad_Cucumber"}, .slot = 1, .hints = {{23, "T2_A2"}, {25, "T2_A3"}}, .layer = -1},
        {.items = {"Table2_Salad_Onion"}, .slot = 2, .hints = {{25, "T2_A3"}}}}});
}

void addLobster(KitchenRows& rows) {
    rows.cookingItem({.name = "Table2_Lobster", .upgradeKey = upgradeTable2Lobster, .price = PRICE_OF_TABLE_2_LOBSTER, .ingredient = table2Lobster});
    rows.addOn<DishAddOn>({.name = "Table2_Sauce_White", .upgradeKey = upgradeTable2SauceWhite, .price = PRICE_OF_TABLE_2_SAUCE_WHITE, .ingredient = table2SauceWhite, .unlockDisplay = true, .dishKey = upgradeTable2Lobster});
    rows.addOn<DishAddOn>({.name = "Table2_Pasta", .upgradeKey = upgradeTable2Pata, .price = PRICE_OF_TABLE_2_PASTA, .ingredient = table2Pasta, .unlockDisplay = true, .dishKey = upgradeTable2Lobster});

    rows.stove({.name = "Table2_LobsterStove", .takes = {"Table2_Lobster"}, .unlockKey = unlockTable2LobsterStoves,
                .cookTime = TIMER_OF_COOKING_TABLE_2_LOBSTER_STOVE, .burnTime = TIMER_OF_BURNING_TABLE_2_LOBSTER_STOVE,
                .noBurnLevel = 21, .hints = {{21, "T2_B1"}, {24, "T2_B2"}, {27, "T2_B3"}}});
    // The slots don't follow the order of the lessons: the pasta has slot 1 and layer -1 although
    // its hint comes at 27, after the sauce's at 24.
    rows.plate({.name = "Table2_LobsterPlate", .unlockKey = unlockTable2LobsterPlates, .ingredient = table2LobsterPlate, .hintOff = table2LobsterPlateToturial, .routes = {
        {.items = {"Table2_Lobster"}, .hints = {{21, "T2_B1", table2LobsterToturial}, {24, "T2_B2", table2LobsterToturial}, {27, "T2_B3"}}},
        {.items = {"Table2_Pasta"}, .slot = 1, .hints = {{27, "T2_B3"}}, .layer = -1},
        {.items = {"Table2_Sauce_White"}, .slot = 2, .hints = {{24, "T2_B2"}, {27, "T2_B3"}}}}});
}

void addVegetableCups(KitchenRows& rows) {
    // The press sound is in both lists because the handle moves twice, down at the start of a run
    // and up at its end.
    rows.maker<VegetablePress>({.name = "Table2_Vegi_CupMaker", .upgradeKey = upgradeTable2VegiCupMaker, .time = TIMER_OF_TABLE_2_VEGI_CUP_MAKER, .instantTime = 1,
                                .startSounds = {&SoundManager::machinePressSound}, .endSounds = {&SoundManager::machinePressSound, &SoundManager::fryingCompleteSound}});
    // The cup has no upgrade key of its own. Maker, cup and holder all go by the machine's key, so
    // they change level together.
    rows.product({.name = "Table2_VegiCup", .upgradeKey = upgradeTable2VegiCupMaker, .price = PRICE_OF_TABLE_2_VEGI_CUP, .ingredient = table2VegiCup, .hintOff = table2VegiCupClickedToturial});
    rows.holder({.name = "Table2_Vegi_CupHolder", .takes = {"Table2_VegiCup"}, .upgradeKey = upgradeTable2VegiCupMaker, .hints = {{Hint::anyLevel, "T2_C1_Click"}}});
}

void addJuice(KitchenRows& rows) {
    addJug(rows, {.jug = "Table2_Jug", .glass = "Table2_Juice", .holder = "Table2_JuiceHolder", .upgradeKey = upgradeTable2Jug,
                  .time = TIMER_OF_TABLE_2_JUG, .price = PRICE_OF_TABLE_2_JUICE, .ingredient = table2Juice, .hintOff = table2DrinkToturial});
}
// clang-format on

} // namespace

void registerTable2(Registry& registry) {
    // Registered under a name other than the class's, so a lookup by string needs Table2_AdOns. It
    // goes ahead of CucumberBoard, which names DishAddOn as its base.
    registry.add<DishAddOn, AdOns>("Table2_AdOns");
    registry.add<CucumberBoard, DishAddOn>("CucumberBoard");
    registry.add<VegetablePress, AnimatedMaker>("VegetablePress");

    KitchenRows rows(registry, "Table2");
    addOctopus(rows);
    addLobster(rows);
    addVegetableCups(rows);
    addJuice(rows);
    // A topping's entry carries a second key, that of its dish, matching the dishKey in its row.
    // Dishes and drinks stand alone and have just one.
    rows.orderIcons({
        {"table2OctopusSprite", upgradeTable2Octopus},
        {"table2SaladCucumberSprite", upgradeTable2SaladCucumber, upgradeTable2Octopus},
        {"table2SaladOnionsSprite", upgradeTable2SaladOnion, upgradeTable2Octopus},
        {"table2LobsterSprite", upgradeTable2Lobster},
        {"table2SauceWhiteSprite", upgradeTable2SauceWhite, upgradeTable2Lobster},
        {"table2PastaSprite", upgradeTable2Pata, upgradeTable2Lobster},
        {"table2VegiCupSprite", upgradeTable2VegiCupMaker},
        {"table2juiceSprite", upgradeTable2Jug},
    });
    registerTable2Cards(registry);
}

} // namespace marvoni
