/*
 * Lists the upgrade cards of this table as data and hands them to addCards in one call. The first
 * block is food, where each card raises a price; the second is equipment, where stoves and makers
 * shorten a timer while plates and cups change nothing but the level of their key. The table-wide
 * recommendedAt stands at the head, and each equipment card brings its own Steps as well. A card
 * reaches the kitchen through its key and its price or timer constant, so these have to be the
 * ones the kitchen's rows use.
 */
#include "shift/cards/Cards.h"
#include "restaurants/table6/Table6.h"

namespace marvoni {

// The two entries in coins and by belong to the first and second upgrade: rice costs 2500 and then
// 4800 coins and gains 5 and then 6, so 11 in all. A single number counts for both steps. On a
// stove the same amounts come off the cooking time and go onto the burning time. shownLevel is one
// above opensAt in every row, and for the toppings it matches the level of their hint in the
// kitchen, as with 123 for the crab. Coconut has two cards on one base key; the coinsUpgraded
// prefix keeps their levels apart.
void registerTable6Cards(Registry& registry) {
    // clang-format off
    addCards(registry, {.name = "Table6_Upgrades", .tableNumber = 5, .recommendedAt = {142, 150}}, {
        {.name = "Table6_RiceUpgrade", .key = upgradeTable6Rice1, .opensAt = 120, .shownLevel = 121, .coins = {2500, 4800}, .raises = PRICE_OF_TABLE_6_RICE1, .by = {5, 6}},
        {.name = "Table6_CuttleFishUpgrade", .key = upgradeTable6CuttleFish, .opensAt = 120, .shownLevel = 121, .coins = {2500, 4850}, .raises = PRICE_OF_TABLE_6_CUTTLE_FISH, .by = {4, 5}},
        {.name = "Table6_IceUpgrade", .key = upgradeTable6Ice, .opensAt = 120, .shownLevel = 121, .coins = {2450, 4850}, .raises = PRICE_OF_TABLE_6_ICE, .by = {5, 6}},
        {.name = "Table6_RedFlavourUpgrade", .key = upgradeTable6RedFlavour, .opensAt = 120, .shownLevel = 121, .coins = {2200, 4000}, .raises = PRICE_OF_TABLE_6_RED_FLAVOUR, .by = 2},
        {.name = "Table6_Coconut_Upgrade", .key = coinsUpgraded + upgradeTable6CoconutMaker, .opensAt = 120, .shownLevel = 121, .coins = {2050, 4950}, .raises = PRICE_OF_TABLE_6_COCONUT, .by = 5},
        {.name = "Table6_CrabUpgrade", .key = upgradeTable6Crabs, .opensAt = 122, .shownLevel = 123, .coins = {2000, 3800}, .raises = PRICE_OF_TABLE_6_CRABS, .by = {3, 4}},
        {.name = "Table6_RedSauceUpgrade", .key = upgradeTable6RedSauce, .opensAt = 124, .shownLevel = 125, .coins = {2100, 3900}, .raises = PRICE_OF_TABLE_6_RED_SAUCE, .by = 2},
        {.name = "Table6_PurpleFlavourUpgrade", .key = upgradeTable6PurpleFlavour, .opensAt = 126, .shownLevel = 127, .coins = {2100, 3950}, .raises = PRICE_OF_TABLE_6_PURPLE_FLAVOUR, .by = 2},
        {.name = "Table6_RiceAdonUpgrade", .key = upgradeTable6RiceAdon, .opensAt = 128, .shownLevel = 129, .coins = {2400, 4750}, .raises = PRICE_OF_TABLE_6_RICE_ADON, .by = 4},
        {.name = "Table6_WhiteSauceUpgrade", .key = upgradeTable6WhiteSauce, .opensAt = 130, .shownLevel = 131, .coins = {2200, 3900}, .raises = PRICE_OF_TABLE_6_WHITE_SAUCE, .by = 2},
        {.name = "Table6_BananaUpgrade", .key = upgradeTable6Banana, .opensAt = 132, .shownLevel = 133, .coins = {2000, 3850}, .raises = PRICE_OF_TABLE_6_BANANA, .by = 2},
        {.name = "Table6_MusselsUpgrade", .key = upgradeTable6Mussels, .opensAt = 134, .shownLevel = 135, .coins = {2100, 3900}, .raises = PRICE_OF_TABLE_6_MUSSELS, .by = {3, 4}},
        {.name = "Table6_BerryUpgrade", .key = upgradeTable6Berries, .opensAt = 136, .shownLevel = 137, .coins = {2050, 3950}, .raises = PRICE_OF_TABLE_6_BERRIES, .by = 2},
        {.name = "Table6_LemonUpgrade", .key = upgradeTable6Lemon, .opensAt = 138, .shownLevel = 139, .coins = {2350, 4700}, .raises = PRICE_OF_TABLE_6_LEMON, .by = 4},
        {.name = "Table6_ShrimpsUpgrade", .key = upgradeTable6Shrimps, .opensAt = 140, .shownLevel = 141, .coins = {2150, 3850}, .raises = PRICE_OF_TABLE_6_SHRIMPS, .by = {3, 4}},
        {.name = "Table6_StraberyUpgrade", .key = upgradeTable6Strabery, .opensAt = 142, .shownLevel = 143, .coins = {2150, 3800}, .raises = PRICE_OF_TABLE_6_STRABERY, .by = 2},
        {.name = "Table6_ChilliUpgrade", .key = upgradeTable6Chilli, .opensAt = 144, .shownLevel = 145, .coins = {2200, 4000}, .raises = PRICE_OF_TABLE_6_CHILLI, .by = {3, 4}},

        {.name = "Table6_Rice_Stove_Upgrade", .key = unlockTable6Rice1Stove, .opensAt = 120, .shownLevel = 121, .coins = {2600, 4800}, .shortens = TIMER_OF_COOKING_TABLE_6_RICE1_STOVE, .by = {2, 3}, .alsoRaises = TIMER_OF_BURNING_TABLE_6_RICE1_STOVE, .recommendedAt = Steps{127, 136}},
        {.name = "Table6_CuttleFish_Stove_Upgrade", .key = unlockTable6CuttleFishStove, .opensAt = 120, .shownLevel = 121, .coins = {2650, 4950}, .shortens = TIMER_OF_COOKING_TABLE_6_CUTTLE_FISH_STOVE, .by = {2, 3}, .alsoRaises = TIMER_OF_BURNING_TABLE_6_CUTTLE_FISH_STOVE, .recommendedAt = Steps{125, 135}},
        {.name = "Table6_CoconutMakerUpgrade", .key = upgradeTable6CoconutMaker, .opensAt = 120, .shownLevel = 121, .coins = {2650, 5150}, .shortens = TIMER_OF_TABLE_6_COCONUT_MAKER, .by = {2, 3}, .recommendedAt = Steps{130, 140}},
        {.name = "Table6_IceMakerUpgrade", .key = upgradeTable6IceMaker, .opensAt = 120, .shownLevel = 121, .coins = {2700, 5000}, .shortens = TIMER_OF_TABLE_6_ICE_MAKER, .by = {2, 3}, .recommendedAt = Steps{126, 134}},
        {.name = "Table6_RiceMakerUpgrade", .key = upgradeTable6RiceMaker, .opensAt = 128, .shownLevel = 129, .coins = {2250, 4150}, .shortens = TIMER_OF_TABLE_6_RICE_MAKER, .by = {2, 3}, .recommendedAt = Steps{126, 137}},
        {.name = "Table6_LemonMakerUpgrade", .key = upgradeTable6LemonMaker, .opensAt = 138, .shownLevel = 139, .coins = {2300, 4500}, .shortens = TIMER_OF_TABLE_6_LEMON_MAKER, .by = {2, 3}, .recommendedAt = Steps{127, 136}},
        {.name = "Table6_Rice_PlatesUpgrade", .key = unlockTable6RicePlates, .opensAt = 120, .shownLevel = 121, .coins = {2300, 4400}, .recommendedAt = Steps{126, 135}},
        {.name = "Table6_CuttleFish_PlatesUpgrade", .key = unlockTable6CuttleFishPlates, .opensAt = 120, .shownLevel = 121, .coins = {2250, 4350}, .recommendedAt = Steps{124, 134}},
        {.name = "Table6_Ice_CupUpgrade", .key = unlockTable6IceCup, .opensAt = 120, .shownLevel = 121, .coins = {1900, 3550}, .recommendedAt = Steps{144, 154}},
    });
    // clang-format on
}

} // namespace marvoni
