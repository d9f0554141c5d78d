/*
 * Lists the upgrade cards of this table in one call to addCards: the first braces hold what
 * applies to the whole set, the second one row per card. A row ties a key to the level it opens
 * at, two coin prices and, on price, maker and stove cards, the constant it changes. The kitchen
 * rows in Table9.cpp use the same constants for price, time, cookTime and burnTime, so a card
 * reaches its dish through them and not by a direct call. The plate cards name no constant, only
 * their unlock key.
 */
#include "shift/cards/Cards.h"

#include "restaurants/table9/Table9.h"

namespace marvoni {

// In each row shownLevel is one above opensAt, and the rows stand in rising order of opensAt. The
// hints in Table9.cpp use the shown numbers: the hot dog opens at 40, is shown at 41, and 41 is
// the first level in hotDogHints, so move both together. Stove cards carry two constants, cooking
// time to shorten and burning time to raise; maker cards shorten a timer and keep their quantity
// at 1. Price cards set no recommendedAt of their own, while maker, stove and plate cards do.
// Designated initialisers must follow the struct's field order, so a new entry cannot go just
// anywhere in a row.
void registerTable9Cards(Registry& registry) {
    // clang-format off
    addCards(registry, {.name = "Table9_Upgrades", .tableNumber = 8, .recommendedAt = {55, 65}, .isEvent = true, .recommendsByProgress = true}, {
        {.name = "Table9_HotDogUpgrade", .key = upgradeTable9HotDog, .opensAt = 40, .shownLevel = 41, .coins = {3200, 4400}, .raises = PRICE_OF_TABLE_9_HOTDOG, .by = 6},
        {.name = "Table9_HotDogBreadUpgrade", .key = upgradeTable9HotDogBread, .opensAt = 40, .shownLevel = 41, .coins = {3200, 4400}, .raises = PRICE_OF_TABLE_9_HOTDOG_BREAD, .by = {4, 5}},
        {.name = "Table9_DetoxUpgrade", .key = upgradeTable9Detox, .opensAt = 40, .shownLevel = 41, .coins = {3200, 4400}, .raises = PRICE_OF_TABLE_9_DETOX, .by = {8, 10}},
        {.name = "Table9_DetoxMakerUpgrade", .key = upgradeTable9DetoxMaker, .opensAt = 40, .shownLevel = 41, .coins = {3550, 4750}, .shortens = TIMER_OF_TABLE_9_DETOX_MAKER, .by = {2, 3}, .quantityFrom = 1, .quantityTo = 1, .recommendedAt = {46, 56}},
        {.name = "Table9_HotDog_PlatesUpgrade", .key = unlockTable9HotDogPlate, .opensAt = 40, .shownLevel = 41, .coins = {2500, 3500}, .recommendedAt = {47, 57}},
        {.name = "Table9_HotDog_Stove_Upgrade", .key = unlockTable9HotDogStove, .opensAt = 40, .shownLevel = 41, .coins = {3300, 4400}, .shortens = COOKING_TIME_OF_TABLE_9_HOTDOG, .by = {2, 3}, .alsoRaises = BURNING_TIME_OF_TABLE_9_HOTDOG, .recommendedAt = {49, 57}},
        {.name = "Table9_MeatBallsUpgrade", .key = upgradeTable9MeatBall, .opensAt = 42, .shownLevel = 43, .coins = {3200, 4400}, .raises = PRICE_OF_TABLE_9_MEAT_BALLS, .by = 6},
        {.name = "Table9_MeatBall_Stove_Upgrade", .key = unlockTable9MeatBallStove, .opensAt = 42, .shownLevel = 43, .coins = {3100, 4400}, .shortens = COOKING_TIME_OF_TABLE_9_MEATBALLS, .by = {1, 2}, .alsoRaises = BURNING_TIME_OF_TABLE_9_MEATBALLS, .recommendedAt = {47, 57}},
        {.name = "Table9_RiceUpgrade", .key = upgradeTable9Rice, .opensAt = 42, .shownLevel = 43, .coins = {3200, 4400}, .raises = PRICE_OF_TABLE_9_RICE, .by = 6},
        {.name = "Table9_RiceMakerUpgrade", .key = upgradeTable9RiceMaker, .opensAt = 42, .shownLevel = 43, .coins = {3550, 4750}, .shortens = TIMER_OF_TABLE_9_RICE_MAKER, .by = 2, .quantityFrom = 1, .quantityTo = 1, .recommendedAt = {45, 55}},
        {.name = "Table9_Rice_PlatesUpgrade", .key = unlockTable9RicePlate, .opensAt = 42, .shownLevel = 43, .coins = {3000, 4500}, .recommendedAt = {48, 57}},
        {.name = "Table9_KitchupUpgrade", .key = upgradeTable9Kitchup, .opensAt = 44, .shownLevel = 45, .coins = {3200, 4400}, .raises = PRICE_OF_TABLE_9_KITCHUP, .by = {4, 5}},
        {.name = "Table9_FriesUpgrade", .key = upgradeTable9Fries, .opensAt = 46, .shownLevel = 47, .coins = {3200, 4400}, .raises = PRICE_OF_TABLE_9_FRIES, .by = {8, 10}},
        {.name = "Table9_FriesMakerUpgrade", .key = upgradeTable9FriesMaker, .opensAt = 46, .shownLevel = 47, .coins = {3550, 4750}, .shortens = TIMER_OF_TABLE_9_FRIES_MAKER, .by = {2, 3}, .quantityFrom = 1, .quantityTo = 1, .recommendedAt = {44, 57}},
        {.name = "Table9_TomatoSaladUpgrade", .key = upgradeTable9TomatoSalad, .opensAt = 48, .shownLevel = 49, .coins = {3300, 4600}, .raises = PRICE_OF_TABLE_9_TOMATO_SALAD, .by = {3, 4}},
        {.name = "Table9_CurryUpgrade", .key = upgradeTable9Curry, .opensAt = 50, .shownLevel = 51, .coins = {3200, 4400}, .raises = PRICE_OF_TABLE_9_CURRY, .by = 6},
        {.name = "Table9_CurryMakerUpgrade", .key = upgradeTable9CurryMaker, .opensAt = 50, .shownLevel = 51, .coins = {3550, 4750}, .shortens = TIMER_OF_TABLE_9_CURRY_MAKER, .by = 2, .quantityFrom = 1, .quantityTo = 1, .recommendedAt = {45, 55}},
        {.name = "Table9_MustardUpgrade", .key = upgradeTable9Mustard, .opensAt = 52, .shownLevel = 53, .coins = {3200, 4400}, .raises = PRICE_OF_TABLE_9_MUSTARD, .by = {4, 5}},
        {.name = "Table9_OnionSaladUpgrade", .key = upgradeTable9OnionSalad, .opensAt = 54, .shownLevel = 55, .coins = {3200, 4400}, .raises = PRICE_OF_TABLE_9_ONIION_SALAD, .by = {3, 4}},
        {.name = "Table9_SalwaUpgrade", .key = upgradeTable9Salwa, .opensAt = 56, .shownLevel = 57, .coins = {3200, 4400}, .raises = PRICE_OF_TABLE_9_SALWA, .by = {4, 5}},
    });
    // clang-format on
}

} // namespace marvoni
