/*
 * Lists the upgrades on sale for this restaurant as one section of cards. The cards use the same
 * upgrade keys, prices and timers as the kitchen rows of registerTable2, which is how a purchase
 * reaches the kitchen. A key or constant changed on one side therefore has to be changed on the
 * other.
 */
#include "shift/cards/Cards.h"
#include "restaurants/table2/Table2.h"

namespace marvoni {

// The first eight cards raise a price; the other six are for equipment and set their own
// recommended levels. Stove cards shorten cooking and also lengthen the time to burning, while
// plate cards change no price or timer. Each card lists two costs, one per step: the octopus takes
// 550, then 900. The jug and the vegetable cup maker have two cards each, and adding coinsUpgraded
// to the key keeps the price level apart from the machine's level. The tableNumber is one less
// than the number in the name.
void registerTable2Cards(Registry& registry) {
    // clang-format off
    addCards(registry, {.name = "Table2_Upgrades", .tableNumber = 1, .recommendedAt = {28, 35}}, {
        {.name = "Table2_OctopusUpgrade", .key = upgradeTable2Octopus, .opensAt = 20, .shownLevel = 20, .coins = {550, 900}, .raises = PRICE_OF_TABLE_2_OCTOPUS, .by = 2},
        {.name = "Table2_LobsterUpgrade", .key = upgradeTable2Lobster, .opensAt = 20, .shownLevel = 20, .coins = {500, 800}, .raises = PRICE_OF_TABLE_2_LOBSTER, .by = 2},
        {.name = "Table2_Salad_CucumberUpgrade", .key = upgradeTable2SaladCucumber, .opensAt = 22, .shownLevel = 23, .coins = {550, 850}, .raises = PRICE_OF_TABLE_2_SALAD_CUCUMBER},
        {.name = "Table2_Sauce_WhiteUpgrade", .key = upgradeTable2SauceWhite, .opensAt = 23, .shownLevel = 24, .coins = {650, 1050}, .raises = PRICE_OF_TABLE_2_SAUCE_WHITE},
        {.name = "Table2_Salad_Onion_Upgrade", .key = upgradeTable2SaladOnion, .opensAt = 24, .shownLevel = 25, .coins = {750, 1050}, .raises = PRICE_OF_TABLE_2_SALAD_ONION},
        {.name = "Table2_PastaUpgrade", .key = upgradeTable2Pata, .opensAt = 26, .shownLevel = 27, .coins = {750, 1050}, .raises = PRICE_OF_TABLE_2_PASTA},
        {.name = "Table2_Glass_CoinsUpgrade", .key = coinsUpgraded + upgradeTable2Jug, .opensAt = 20, .shownLevel = 20, .coins = {750, 950}, .raises = PRICE_OF_TABLE_2_JUICE, .by = 2},
        {.name = "Table2_Vegi_Cup_CoinsUpgrade", .key = coinsUpgraded + upgradeTable2VegiCupMaker, .opensAt = 20, .shownLevel = 20, .coins = {750, 1050}, .raises = PRICE_OF_TABLE_2_VEGI_CUP, .by = 2},

        {.name = "Table2_JugUpgrade", .key = upgradeTable2Jug, .opensAt = 20, .shownLevel = 20, .coins = {550, 1150}, .shortens = TIMER_OF_TABLE_2_JUG, .recommendedAt = Steps{24, 30}},
        {.name = "Table2_Vegi_Cup_MakerUpgrade", .key = upgradeTable2VegiCupMaker, .opensAt = 20, .shownLevel = 20, .coins = {550, 1150}, .shortens = TIMER_OF_TABLE_2_VEGI_CUP_MAKER, .recommendedAt = Steps{24, 30}},
        {.name = "Table2_Octopus_StoveUpgrade", .key = unlockTable2OctopusStoves, .opensAt = 20, .shownLevel = 20, .coins = {550, 900}, .shortens = TIMER_OF_COOKING_TABLE_2_OCTOPUS_STOVE, .alsoRaises = TIMER_OF_BURNING_TABLE_2_OCTOPUS_STOVE, .recommendedAt = Steps{23, 30}},
        {.name = "Table2_Lobster_StoveUpgrade", .key = unlockTable2LobsterStoves, .opensAt = 20, .shownLevel = 20, .coins = {550, 1050}, .shortens = TIMER_OF_COOKING_TABLE_2_LOBSTER_STOVE, .alsoRaises = TIMER_OF_BURNING_TABLE_2_LOBSTER_STOVE, .recommendedAt = Steps{24, 30}},
        {.name = "Table2_Octopus_PlatesUpgrade", .key = unlockTable2OctopusPlates, .opensAt = 20, .shownLevel = 20, .coins = {450, 700}, .recommendedAt = Steps{24, 30}},
        {.name = "Table2_Lobster_PlatesUpgrade", .key = unlockTable2LobsterPlates, .opensAt = 20, .shownLevel = 20, .coins = {450, 700}, .recommendedAt = Steps{24, 30}},
    });
    // clang-format on
}

} // namespace marvoni
