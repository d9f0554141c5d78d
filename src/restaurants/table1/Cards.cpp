/*
 * Declares the first restaurant's upgrade cards in a single call, each with coin prices for two
 * steps. Eight cards raise a selling price; the other six improve machines, stoves and plates, and
 * bring recommendations and hints of their own. Cards and kitchen meet in the keys and in the
 * price and timer constants, which the rows in Table1.cpp use as well, so change both sides
 * together.
 */
#include "shift/cards/Cards.h"
#include "restaurants/table1/Table1.h"

namespace marvoni {

// Table numbers count from zero, so Table1 is 0. Where a card gives both, `shownLevel` is one more
// than `opensAt`, as 3 and 2 for lettuce. Juice and cake have two cards apiece, one for the price
// and one for the machine; `coinsUpgraded` in the price card's key keeps the two apart.
void registerTable1Cards(Registry& registry) {
    // Used for the steak stoves and plates, which rely on their hints at {5, 18} and {4, 20}.
    constexpr Steps onlyByHint{neverRecommended, neverRecommended};
    // Passes over the first step and recommends the second at 17.
    constexpr Steps secondAt17{neverRecommended, 17};
    // clang-format off
    addCards(registry, {.name = "Table1_Upgrades", .tableNumber = 0, .recommendedAt = {9, 14}}, {
        {.name = "Table1_SteakUpgrade", .key = upgradeTable1Steak, .coins = {450, 800}, .raises = PRICE_OF_TABLE_1_STEAK, .by = 2},
        {.name = "Table1_TikkaUpgrade", .key = upgradeTable1Tikka, .coins = {400, 850}, .raises = PRICE_OF_TABLE_1_TIKKA, .by = 2},
        {.name = "Table1_Salad_LettuceUpgrade", .key = upgradeTable1SaladLettuce, .opensAt = 2, .shownLevel = 3, .coins = {450, 800}, .raises = PRICE_OF_TABLE_1_SALAD_LETTUCE},
        {.name = "Table1_Salad_TomatoUpgrade", .key = upgradeTable1SaladTomato, .opensAt = 3, .shownLevel = 4, .coins = {550, 850}, .raises = PRICE_OF_TABLE_1_SALAD_TOMATO},
        {.name = "Table1_Sauce_BrownUpgrade", .key = upgradeTable1SauceBrown, .opensAt = 4, .shownLevel = 5, .coins = {600, 900}, .raises = PRICE_OF_TABLE_1_SAUCE_BROWN},
        {.name = "Table1_Sauce_RedUpgrade", .key = upgradeTable1SauceRed, .opensAt = 6, .shownLevel = 7, .coins = {550, 850}, .raises = PRICE_OF_TABLE_1_SAUCE_RED},
        {.name = "Table1_Glass_CoinsUpgrade", .key = coinsUpgraded + upgradeTable1JuicerMachine, .coins = {550, 900}, .raises = PRICE_OF_TABLE_1_JUICE, .by = 2},
        {.name = "Table1_Cake_CoinsUpgrade", .key = coinsUpgraded + upgradeTable1CakeMaker, .coins = {600, 900}, .raises = PRICE_OF_TABLE_1_CAKE, .by = 2},

        {.name = "Table1_Juicer_MachineUpgrade", .key = upgradeTable1JuicerMachine, .coins = {450, 1050}, .shortens = TIMER_OF_TABLE_1_JUICER_MACHINE, .recommendedAt = secondAt17, .hint = {7, 17}},
        {.name = "Table1_Cake_MakerUpgrade", .key = upgradeTable1CakeMaker, .coins = {500, 1100}, .shortens = TIMER_OF_TABLE_1_CAKE_MAKER, .recommendedAt = secondAt17, .hint = {6, 20}},
        {.name = "Table1_Steak_StoveUpgrade", .key = unlockTable1SteakStoves, .coins = {550, 850}, .shortens = TIMER_OF_COOKING_TABLE_1_PATTY_STOVE, .alsoRaises = TIMER_OF_BURNING_TABLE_1_PATTY_STOVE, .recommendedAt = onlyByHint, .hint = {5, 18}},
        {.name = "Table1_Tikka_StoveUpgrade", .key = unlockTable1TikkaStoves, .coins = {350, 850}, .shortens = TIMER_OF_COOKING_TABLE_1_TIKKA_STOVE, .alsoRaises = TIMER_OF_BURNING_TABLE_1_TIKKA_STOVE, .recommendedAt = secondAt17, .hint = {3, 17}},
        {.name = "Table1_Steak_PlatesUpgrade", .key = unlockTable1SteakPlates, .coins = {250, 600}, .recommendedAt = onlyByHint, .hint = {4, 20}},
        {.name = "Table1_Tikka_PlatesUpgrade", .key = unlockTable1TikkaPlates, .coins = {350, 600}, .recommendedAt = secondAt17, .hint = {2, 15}},
    });
    // clang-format on
}

} // namespace marvoni
