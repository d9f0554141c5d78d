/*
 * Describes the first kitchen as rows of data: two grilled dishes, each with a stove, a plate, a
 * salad and a sauce, then juice and cake, each with a maker, a product and a holder. One
 * KitchenRows takes them from the four helper functions and then the order icons; the cards are
 * registered last. Rows refer to one another by name, so renaming an item means changing `takes`
 * and `items` too.
 */
#include "restaurants/table1/Table1.h"

#include "shift/kitchen/KitchenRows.h"

namespace marvoni {

namespace {

// clang-format off
void addSteaks(KitchenRows& rows) {
    // The key and the price constant tie this item to its card in Cards.cpp, which names the same
    // two.
    rows.cookingItem({.name = "Table1_Steak", .upgradeKey = upgradeTable1Steak, .price = PRICE_OF_TABLE_1_STEAK, .ingredient = table1Steak});
    // The lettuce name and key belong with the cucumber ingredient here, and with the cucumber
    // sprite among the order icons.
    rows.addOn({.name = "Table1_Salad_Lettuce", .upgradeKey = upgradeTable1SaladLettuce, .price = PRICE_OF_TABLE_1_SALAD_LETTUCE, .ingredient = table1Cucumber});
    rows.addOn({.name = "Table1_Sauce_Brown", .upgradeKey = upgradeTable1SauceBrown, .price = PRICE_OF_TABLE_1_SAUCE_BROWN, .ingredient = table1BrownSauce, .unlockDisplay = true});

    // Stove and plate name the same hints at levels 1, 3 and 5, as the dish grows from plain steak
    // to steak with salad and then sauce.
    rows.stove({.name = "Table1_SteakStove", .takes = {"Table1_Steak"}, .unlockKey = unlockTable1SteakStoves,
                .cookTime = TIMER_OF_COOKING_TABLE_1_PATTY_STOVE, .burnTime = TIMER_OF_BURNING_TABLE_1_PATTY_STOVE,
                .noBurnLevel = 1, .hints = {{1, "T1_A1"}, {3, "T1_A2"}, {5, "T1_A3"}}});
    // An add-on joins the hints at the level its card gives as `shownLevel`: lettuce from 3, brown
    // sauce from 5. Salad and sauce take slots 1 and 2, and only the salad is set to layer -1.
    rows.plate({.name = "Table1_SteakPlate", .unlockKey = unlockTable1SteakPlates, .ingredient = table1SteakPlate, .hintOff = table1SteakPlateToturial, .routes = {
        {.items = {"Table1_Steak"}, .hints = {{1, "T1_A1", table1SteakToturial}, {3, "T1_A2"}, {5, "T1_A3"}}},
        {.items = {"Table1_Salad_Lettuce"}, .slot = 1, .hints = {{3, "T1_A2"}, {5, "T1_A3"}}, .layer = -1},
        {.items = {"Table1_Sauce_Brown"}, .slot = 2, .hints = {{5, "T1_A3"}}}}});
}

void addTikka(KitchenRows& rows) {
    rows.cookingItem({.name = "Table1_Tikka", .upgradeKey = upgradeTable1Tikka, .price = PRICE_OF_TABLE_1_TIKKA, .ingredient = table1Tikka});
    rows.addOn({.name = "Table1_Salad_Tomato", .upgradeKey = upgradeTable1SaladTomato, .price = PRICE_OF_TABLE_1_SALAD_TOMATO, .ingredient = table1Tomato, .unlockDisplay = true});
    rows.addOn({.name = "Table1_Sauce_Red", .upgradeKey = upgradeTable1SauceRed, .price = PRICE_OF_TABLE_1_SAUCE_RED, .ingredient = table1RedSauce, .unlockDisplay = true});

    // Built like the steak stove, but tomato arrives at level 4 and red sauce at 7, so the hints
    // stand at 1, 4 and 7.
    rows.stove({.name = "Table1_TikkaStove", .takes = {"Table1_Tikka"}, .unlockKey = unlockTable1TikkaStoves,
                .cookTime = TIMER_OF_COOKING_TABLE_1_TIKKA_STOVE, .burnTime = TIMER_OF_BURNING_TABLE_1_TIKKA_STOVE,
                .noBurnLevel = 1, .hints = {{1, "T1_B1"}, {4, "T1_B2"}, {7, "T1_B3"}}});
    rows.plate({.name = "Table1_TikkaPlate", .unlockKey = unlockTable1TikkaPlates, .ingredient = table1TikkaPlate, .hintOff = table1TikkaPlateToturial, .routes = {
        {.items = {"Table1_Tikka"}, .hints = {{1, "T1_B1", table1TikkaToturial}, {4, "T1_B2"}, {7, "T1_B3"}}},
        {.items = {"Table1_Salad_Tomato"}, .slot = 1, .hints = {{4, "T1_B2"}, {7, "T1_B3"}}, .layer = -1},
        {.items = {"Table1_Sauce_Red"}, .slot = 2, .hints = {{7, "T1_B3"}}}}});
}

void addJuice(KitchenRows& rows) {
    // Maker, product and holder share one key, so the machine's card concerns all three.
    rows.maker({.name = "Table1_Juicer", .upgradeKey = upgradeTable1JuicerMachine, .time = TIMER_OF_TABLE_1_JUICER_MACHINE, .starts = MakerRow::byItself, .workSound = &SoundManager::pouringSound});
    // The juicer starts by itself, and `restartsMaker` sets it going again for the next glass. The
    // cake rows set neither.
    rows.product({.name = "Table1_Juice", .upgradeKey = upgradeTable1JuicerMachine, .price = PRICE_OF_TABLE_1_JUICE, .ingredient = table1Juice, .hintOff = table1DrinkToturial, .restartsMaker = true});
    rows.holder({.name = "Tabl1_JuiceHolder", .takes = {"Table1_Juice"}, .upgradeKey = upgradeTable1JuicerMachine});
}

void addCake(KitchenRows& rows) {
    rows.maker<FrameCutMaker>({.name = "Table1_CakeMaker", .upgradeKey = upgradeTable1CakeMaker, .time = TIMER_OF_TABLE_1_CAKE_MAKER, .instantTime = 1, .startSounds = {&SoundManager::itemTapSound}});
    rows.product({.name = "Table1_Cake", .upgradeKey = upgradeTable1CakeMaker, .price = PRICE_OF_TABLE_1_CAKE, .ingredient = table1Cake, .hintOff = cakePlateToturial});
    // This hint holds at any level, unlike the numbered ones of the stoves and plates.
    rows.holder({.name = "Tabl1_CakeHolder", .takes = {"Table1_Cake"}, .upgradeKey = upgradeTable1CakeMaker, .hints = {{Hint::anyLevel, "T1_C1_Click"}}});
}
// clang-format on

} // namespace

void registerTable1(Registry& registry) {
    KitchenRows rows(registry, "Table1");
    addSteaks(rows);
    addTikka(rows);
    addJuice(rows);
    addCake(rows);
    // Each sprite is paired with the key in its item's own row, so icon and item follow the same
    // upgrade; keep the two equal.
    rows.orderIcons({
        {"table1SteakSprite", upgradeTable1Steak},
        {"table1TikkaSprite", upgradeTable1Tikka},
        {"table1SaladCucumberSprite", upgradeTable1SaladLettuce},
        {"table1SaladTomatoSprite", upgradeTable1SaladTomato},
        {"table1SauceRedSprite", upgradeTable1SauceRed},
        {"table1SauceBrownSprite", upgradeTable1SauceBrown},
        {"table1juiceSprite", upgradeTable1JuicerMachine},
        {"table1CakeSprite", upgradeTable1CakeMaker},
    });
    registerTable1Cards(registry);
}

} // namespace marvoni
