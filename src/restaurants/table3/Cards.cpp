/*
 * Lists this restaurant's upgrades as one section of 24 cards: sixteen that raise a price, then
 * eight for equipment. Each card names the key whose level it sells and, where it has one, the
 * price or timer that changes with it. The kitchen code reads the same keys, so a card's effect
 * can go beyond the figures given here: the fryer's level is also the number of extra empanadas
 * that Empanada::onTap sends to the plates, and the chicken's level picks the picture that
 * Steamer::makeCopy gives each copy.
 */
#include "shift/cards/Cards.h"
#include "restaurants/table3/Table3.h"

namespace marvoni {

// Costs and amounts come in pairs, one per step: the ice cream maker's first step costs 2100 and
// goes with 2, its second costs 2950 and goes with 3. Ice cream, pie and juice each have two
// cards, and adding coinsUpgraded to the machine's key keeps the price level apart from the
// machine's. Every shownLevel is one above opensAt, so the two are changed together. Equipment
// cards set their own recommended levels, while price cards set none and the section gives 60 and
// 70. Both plate cards name neither a price nor a timer.
void registerTable3Cards(Registry& registry) {
    // clang-format off
    addCards(registry, {.name = "Table3_Upgrades", .tableNumber = 2, .recommendedAt = {60, 70}}, {
        {.name = "Table3_EmpanadaUpgrade", .key = upgradeTable3Empanada, .opensAt = 40, .shownLevel = 41, .coins = {1800, 2700}, .raises = PRICE_OF_TABLE_3_EMPANADA, .by = {5, 7}},
        {.name = "Table3_SoupUpgrade", .key = upgradeTable3Soup, .opensAt = 42, .shownLevel = 43, .coins = {1300, 1850}, .raises = PRICE_OF_TABLE_3_SOUP, .by = {3, 4}},
        {.name = "Table3_Chicken_Upgrade", .key = upgradeTable3Chicken, .opensAt = 42, .shownLevel = 43, .coins = {1900, 2750}, .raises = PRICE_OF_TABLE_3_CHICKEN, .by = {4, 8}},
        {.name = "Table3_GreenSauceUpgrade", .key = upgradeTable3GreenSauce, .opensAt = 47, .shownLevel = 48, .coins = {1200, 1700}, .raises = PRICE_OF_TABLE_3_GREEN_SAUCE, .by = {3, 4}},
        {.name = "Table3_Corn_Upgrade", .key = upgradeTable3Corn, .opensAt = 52, .shownLevel = 53, .coins = {1800, 2300}, .raises = PRICE_OF_TABLE_3_CORN, .by = {4, 6}},
        {.name = "Table3_Red_SauceUpgrade", .key = upgradeTable3RedSauce, .opensAt = 54, .shownLevel = 55, .coins = {1300, 1800}, .raises = PRICE_OF_TABLE_3_RED_SAUCE, .by = {4, 5}},
        {.name = "Table3_Tomato_Upgrade", .key = upgradeTable3Tomato, .opensAt = 62, .shownLevel = 63, .coins = {1750, 2350}, .raises = PRICE_OF_TABLE_3_TOMATO, .by = {4, 6}},
        {.name = "Table3_Ice_Cream_CoinsUpgrade", .key = coinsUpgraded + upgradeTable3IceCreamMaker, .opensAt = 45, .shownLevel = 46, .coins = {1950, 2800}, .raises = PRICE_OF_TABLE_3_ICE_CREAM, .by = {5, 7}},
        {.name = "Table3_Pie_CoinsUpgrade", .key = coinsUpgraded + upgradeTable3PieMaker, .opensAt = 44, .shownLevel = 45, .coins = {2000, 2800}, .raises = PRICE_OF_TABLE_3_PIE, .by = {5, 7}},
        {.name = "Table3_Glass_CoinsUpgrade", .key = coinsUpgraded + upgradeTable3Juicer, .opensAt = 40, .shownLevel = 41, .coins = {2000, 3100}, .raises = PRICE_OF_TABLE_3_JUICE, .by = {5, 7}},
        {.name = "Table3_PistaUpgrade", .key = upgradeTable3Pista, .opensAt = 50, .shownLevel = 51, .coins = {1250, 1850}, .raises = PRICE_OF_TABLE_3_PISTA, .by = {3, 4}},
        {.name = "Table3_MangoUpgrade", .key = upgradeTable3Mango, .opensAt = 58, .shownLevel = 59, .coins = {1300, 1950}, .raises = PRICE_OF_TABLE_3_MANGO, .by = {4, 5}},
        {.name = "Table3_StrawberryUpgrade", .key = upgradeTable3Strawberry, .opensAt = 64, .shownLevel = 65, .coins = {1250, 1850}, .raises = PRICE_OF_TABLE_3_STRAWBERRY, .by = {4, 5}},
        {.name = "Table3_Cream_Upgrade", .key = upgradeTable3Cream, .opensAt = 48, .shownLevel = 49, .coins = {1250, 1900}, .raises = PRICE_OF_TABLE_3_CREAM, .by = {3, 4}},
        {.name = "Table3_Pie_Mango_Upgrade", .key = upgradeTable3PieMango, .opensAt = 56, .shownLevel = 57, .coins = {1300, 1800}, .raises = PRICE_OF_TABLE_3_PIE_MANGO, .by = {4, 5}},
        {.name = "Table3_Pie_Strawberry_Upgrade", .key = upgradeTable3PieStrawberry, .opensAt = 60, .shownLevel = 61, .coins = {1250, 1850}, .raises = PRICE_OF_TABLE_3_PIE_STRAWBERRY, .by = {4, 5}},

        {.name = "Table3_Empanada_FryerUpgrade", .key = unlockTable3EmpanadaFryer, .opensAt = 40, .shownLevel = 41, .coins = {2000, 2850}, .shortens = TIMER_OF_COOKING_TABLE_3_EMPANADA_FRYER, .by = {2, 3}, .alsoRaises = TIMER_OF_BURNING_TABLE_3_EMPANADA_FRYER, .recommendedAt = Steps{45, 55}},
        {.name = "Table3_Soup_StoveUpgrade", .key = unlockTable3SoupStoves, .opensAt = 42, .shownLevel = 43, .coins = {2200, 3200}, .shortens = TIMER_OF_COOKING_TABLE_3_SOUP_STOVE, .alsoRaises = TIMER_OF_BURNING_TABLE_3_SOUP_STOVE, .recommendedAt = Steps{44, 53}},
        {.name = "Table3_Empanada_PlatesUpgrade", .key = unlockTable3EmpanadaPlates, .opensAt = 40, .shownLevel = 41, .coins = {1850, 2800}, .recommendedAt = Steps{44, 52}},
        {.name = "Table3_Soup_PlatesUpgrade", .key = unlockTable3SoupPlates, .opensAt = 42, .shownLevel = 43, .coins = {1900, 2550}, .recommendedAt = Steps{44, 54}},
        {.name = "Table3_Chicken_SteamerUpgrade", .key = upgradeTable3ChickenSteamer, .opensAt = 42, .shownLevel = 43, .coins = {2250, 3150}, .shortens = TIMER_OF_TABLE_3_CHICKEN_STEAMER, .by = {2, 3}, .recommendedAt = Steps{45, 55}},
        {.name = "Table3_Ice_Cream_MakerUpgrade", .key = upgradeTable3IceCreamMaker, .opensAt = 45, .shownLevel = 46, .coins = {2100, 2950}, .shortens = TIMER_OF_TABLE_3_ICE_CREAM_MAKER, .by = {2, 3}, .recommendedAt = Steps{48, 55}},
        {.name = "Table3_Pie_MakerUpgrade", .key = upgradeTable3PieMaker, .opensAt = 44, .shownLevel = 45, .coins = {2050, 3000}, .shortens = TIMER_OF_TABLE_3_PIE_MAKER, .by = {2, 3}, .recommendedAt = Steps{46, 57}},
        {.name = "Table3_JuicerMachineUpgrade", .key = upgradeTable3Juicer, .opensAt = 40, .shownLevel = 41, .coins = {2200, 3100}, .shortens = TIMER_OF_TABLE_3_JUICER, .by = {2, 3}, .recommendedAt = Steps{44, 52}},
    });
    // clang-format on
}

} // namespace marvoni
