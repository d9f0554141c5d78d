/*
 * Lists the upgrade cards of table 11, each a row of data for `addCards`. Food rows raise a price,
 * while makers and stoves shorten a time; the stoves also lengthen the time until burning, and
 * plate rows do neither. These prices and times are the same properties that the table's kitchen
 * rows read, so a card and its dish must go on naming the same one. `addOnCard` fills in the rows
 * that differ only in name, key, level, cost and price; the others are written out.
 */
#include "shift/cards/Cards.h"
#include "restaurants/table11/Table11.h"

namespace marvoni {

namespace {

/// The sauces, sides and toppings all gain 4 and then 5 coins, and count their steps like a device.
CardRow addOnCard(Key name, Key key, int shownLevel, Steps coins, Property price) {
    // The card opens one level before the one it shows: the wasabi passes 247 and so opens at 246.
    // The quantities are read in pairs, step by step: the first step goes from 1 to 2, the second
    // from 2 to 3.
    return {.name = name,
            .key = key,
            .opensAt = shownLevel - 1,
            .shownLevel = shownLevel,
            .coins = coins,
            .raises = price,
            .by = {4, 5},
            .quantityFrom = {1, 2},
            .quantityTo = {2, 3}};
}

} // namespace

// Pairs hold one value for each of the two steps. The first rice costs 8100 and then 10400 coins,
// and its price rises by 6 and then 7, 13 in all; a skewer has the single value 11 because its
// gain is the same both times. A stove has one `.by` for both of its times. `.tableNumber` is one
// less than the number in the table's name. Makers, stoves and plates have their own
// `.recommendedAt`; the food rows have none.
void registerTable11Cards(Registry& registry) {
    // clang-format off
    addCards(registry, {.name = "Table11_Upgrades", .tableNumber = 10, .recommendedAt = {255, 270}}, {
        {.name = "Table11_Rice1Upgrade", .key = upgradeTable11Rice1, .opensAt = 240, .shownLevel = 241, .coins = {8100, 10400}, .raises = RICE1_PRICE, .by = {6, 7}},
        {.name = "Table11_Rice2Upgrade", .key = upgradeTable11Rice2, .opensAt = 240, .shownLevel = 241, .coins = {8300, 10500}, .raises = RICE2_PRICE, .by = {6, 7}},
        {.name = "Table11_Rice3Upgrade", .key = upgradeTable11Rice3, .opensAt = 240, .shownLevel = 241, .coins = {8500, 10700}, .raises = RICE3_PRICE, .by = {6, 7}},
        {.name = "Table11_TeaCupsUpgrade", .key = upgradeTable11Tea, .opensAt = 240, .shownLevel = 241, .coins = {8400, 10800}, .raises = TEA_PRICE, .by = {6, 7}},
        {.name = "Table11_BrinjalUpgrade", .key = UpgradeTable11Brinjal, .opensAt = 242, .shownLevel = 243, .coins = {8300, 10500}, .raises = BRINJAL_PRICE, .by = {5, 6}},
        {.name = "Table11_SkewerShimlaUpgrade", .key = UpgradeTable11skewerShimla, .opensAt = 244, .shownLevel = 245, .coins = {8200, 10600}, .raises = SKEWR_SHIMLA_PRICE, .by = 11},
        {.name = "Table11_SkewerJowarUpgrade", .key = UpgradeTable11skewerJowar, .opensAt = 250, .shownLevel = 251, .coins = {8500, 10400}, .raises = SKEWER_JOWAR, .by = 11},
        {.name = "Table11_SkewerOnionUpgrade", .key = UpgradeTable11skewerOnion, .opensAt = 254, .shownLevel = 255, .coins = {8700, 10900}, .raises = SKEWER_ONION, .by = 11},

        addOnCard("Table11_WasabiPasteUpgrade", UpgradeTable11WasabiPast, 247, {7800, 9500}, WASABI_PAST_PRICE),
        addOnCard("Table11_TomatoSauceUpgrade", UpgradeTable11TomatoSauce, 249, {7500, 9000}, TOMATO_SAUCE_PRICE),
        addOnCard("Table11_VinegarSauceUpgrade", UpgradeTable11Vinegar, 253, {7700, 9600}, VINEGAR_PRICE),
        addOnCard("Table11_PickledUpgrade", upgradeTable11Pickle, 257, {7900, 9400}, PICKLE_PRICE),
        addOnCard("Table11_ShimeSabaFishUpgrade", UpgradeTable11ShimeSaba, 259, {8000, 10000}, SHIME_FISH_PRICE),
        addOnCard("Table11_OmeletteUpgrade", upgradeTable11Omelette, 261, {7900, 9900}, OMELLATE_PRICE),
        addOnCard("Table11_SalmonFishUpgrade", UpgradeTable11Salmon, 269, {8100, 10000}, SALMON_FISH_PRICE),

        {.name = "Table11_Rice_MakerUpgrade", .key = upgradeTable11RiceMakerPot, .opensAt = 240, .shownLevel = 241, .coins = {8800, 5600}, .shortens = TIMER_OF_Rice_sushi_MAKER, .by = {2, 3}, .quantityFrom = 0, .quantityTo = 0, .recommendedAt = {244, 253}},
        {.name = "Table11_Tea_MakerUpgrade", .key = upgradeTable11TeaMakerPot, .opensAt = 240, .shownLevel = 241, .coins = {8500, 11200}, .shortens = TIMER_OF_TABLE_11_TEA_MAKER, .by = {2, 3}, .recommendedAt = {244, 252}},
        {.name = "Table11_Brinjal_StoveUpgrade", .key = unlockTable11BrinjalStove, .opensAt = 242, .shownLevel = 243, .coins = {8600, 11000}, .shortens = COOKING_TIME_OF_BRINJAL, .by = {2, 3}, .alsoRaises = BURNING_TIME_OF_BRINJAL, .recommendedAt = {247, 254}},
        {.name = "Table11_Skewers_StoveUpgrade", .key = unlockTable11skewerStove, .opensAt = 244, .shownLevel = 245, .coins = {8700, 11500}, .shortens = COOKING_TIME_OF_SKEWER_STOVE, .by = {2, 3}, .alsoRaises = BURNING_TIME_OF_SKEWER_STOVE, .recommendedAt = {247, 255}},
        {.name = "Table11_Sushi_PlatesUpgrade", .key = unlockTable11SushiPlates, .opensAt = 240, .shownLevel = 241, .coins = {3100, 5100}, .recommendedAt = {246, 255}},
        {.name = "Table11_Brinjal_PlatesUpgrade", .key = unlockTable11BrinjalPlates, .opensAt = 242, .shownLevel = 243, .coins = {3100, 5100}, .recommendedAt = {246, 253}},
        {.name = "Table11_Skewer_PlatesUpgrade", .key = unlockTable11SkewerPlates, .opensAt = 245, .shownLevel = 244, .coins = {3000, 5000}, .recommendedAt = {248, 256}},
    });
    // clang-format on
}

} // namespace marvoni
