/*
 * Lists what the player can buy for the coffee house, as one group of cards handed to the
 * registry. The first part of the list raises prices, one card to a dish or topping; the last six
 * cards improve equipment, by shortening a timer or by adding to the plates. A card does its work
 * through its key, which the kitchen rows also name as upgradeKey or unlockKey, so the two sides
 * must keep using the same constant. The levels here also go hand in hand with the hint levels in
 * the kitchen.
 */
#include "shift/cards/Cards.h"
#include "restaurants/table4/Table4.h"

namespace marvoni {

// Table numbers count from zero, so this table is 3. In each card shownLevel is opensAt plus one:
// 80 won opens level 81. Paired values go by step: the cake's first step costs 2600 coins and goes
// with 4, its second 3800 and 5. The coffee's price card adds coinsUpgraded to the machine's key,
// because the machine's own card uses that key bare and the two purchases would otherwise be
// counted as one. The oven and fryer cards also raise the burning timer, leaving more time to take
// the food off. Equipment cards set their own recommendedAt instead of the group's.
void registerTable4Cards(Registry& registry) {
    // clang-format off
    addCards(registry, {.name = "Table4_Upgrades", .tableNumber = 3, .recommendedAt = {100, 107}}, {
        {.name = "Table4_CakeUpgrade", .key = upgradeTable4Cake, .opensAt = 80, .shownLevel = 81, .coins = {2600, 3800}, .raises = PRICE_OF_TABLE_4_Cake, .by = {4, 5}},
        {.name = "Table4_DonutUpgrade", .key = upgradeTable4Donut, .opensAt = 80, .shownLevel = 81, .coins = {2500, 3700}, .raises = PRICE_OF_TABLE_4_Donut, .by = {4, 5}},
        {.name = "Table4_Cofee_Upgrade", .key = coinsUpgraded + upgradeTable4CoffeMachine, .opensAt = 80, .shownLevel = 81, .coins = {3000, 4500}, .raises = PRICE_OF_TABLE_4_Cofee, .by = 5},
        {.name = "Table4_CookiesUpgrade", .key = coinsUpgraded + upgradeTable4Cookies, .opensAt = 82, .shownLevel = 83, .coins = {3200, 4700}, .raises = PRICE_OF_TABLE_4_Cookies, .by = 5},
        {.name = "Table4_PestriesUpgrade", .key = upgradeTable4Pestries, .opensAt = 83, .shownLevel = 84, .coins = {2700, 4200}, .raises = PRICE_OF_TABLE_4_Pestries, .by = 4},
        {.name = "Table4_DonutChoclateUpgrade", .key = upgradeTable4DonutChoclateFlavour, .opensAt = 86, .shownLevel = 87, .coins = {2100, 3400}, .raises = PRICE_OF_TABLE_4_DonutChoclateFlavour, .by = {3, 5}},
        {.name = "Table4_CakeChoclateUpgrade", .key = upgradeTable4CakeChoclateFlavour, .opensAt = 88, .shownLevel = 89, .coins = {2200, 3350}, .raises = PRICE_OF_TABLE_4_CakeChoclateFlavour, .by = {3, 5}},
        {.name = "Table4_DonutMangoFlavourUpgrade", .key = upgradeTable4DonutMangoFlavour, .opensAt = 90, .shownLevel = 91, .coins = {2150, 3350}, .raises = PRICE_OF_TABLE_4_DonutMangoFlavour, .by = {3, 5}},
        {.name = "Table4_CakeMangoFlavourUpgrade", .key = upgradeTable4CakeMangoFlavour, .opensAt = 92, .shownLevel = 93, .coins = {2250, 3400}, .raises = PRICE_OF_TABLE_4_CakeMangoFlavour, .by = {3, 5}},
        {.name = "Table4_DonutStraberyFlavourUpgrade", .key = upgradeTable4DonutStraberyFlavour, .opensAt = 94, .shownLevel = 95, .coins = {2200, 3300}, .raises = PRICE_OF_TABLE_4_DonutStraberyFlavour, .by = {3, 5}},
        {.name = "Table4_CakeCreamUpgrade", .key = upgradeTable4CakeCream, .opensAt = 96, .shownLevel = 97, .coins = {2300, 3450}, .raises = PRICE_OF_TABLE_4_CakeCream, .by = {3, 5}},
        {.name = "Table4_CoconutUpgrade", .key = upgradeTable4Coconut, .opensAt = 98, .shownLevel = 99, .coins = {2250, 3350}, .raises = PRICE_OF_TABLE_4_Coconut, .by = {3, 5}},
        {.name = "Table4_CakeBarriesUpgrade", .key = upgradeTable4CakeBerries, .opensAt = 99, .shownLevel = 100, .coins = {2350, 3500}, .raises = PRICE_OF_TABLE_4_CakeBerries, .by = {3, 5}},
        {.name = "Table4_SparkleUpgrade", .key = upgradeTable4Sparkle, .opensAt = 101, .shownLevel = 102, .coins = {2300, 3400}, .raises = PRICE_OF_TABLE_4_Sparkle, .by = {3, 5}},
        {.name = "Table4_CakeStraberyUpgrade", .key = upgradeTable4CakeStrabery, .opensAt = 103, .shownLevel = 104, .coins = {2400, 3550}, .raises = PRICE_OF_TABLE_4_CakeStrabery, .by = {3, 5}},
        {.name = "Table4_RedSparkleUpgrade", .key = upgradeTable4RedSparkle, .opensAt = 105, .shownLevel = 106, .coins = {2350, 3500}, .raises = PRICE_OF_TABLE_4_RedSparkle, .by = {3, 5}},
        {.name = "Table4_CakePineAppleUpgrade", .key = upgradeTable4CakePineApple, .opensAt = 107, .shownLevel = 108, .coins = {2450, 3600}, .raises = PRICE_OF_TABLE_4_CakePineApple, .by = {3, 5}},

        {.name = "Table4_Cake_BhattiUpgrade", .key = unlockTable4CakeStoves, .opensAt = 80, .shownLevel = 81, .coins = {2300, 5000}, .shortens = TIMER_OF_COOKING_TABLE_4_CAKE_BHATTI, .by = {2, 3}, .alsoRaises = TIMER_OF_BURNING_TABLE_4_CAKE_BHATTI, .recommendedAt = Steps{85, 95}},
        {.name = "Table4_Donut_FryerUpgrade", .key = unlockTable4DonutFryer, .opensAt = 80, .shownLevel = 81, .coins = {3100, 4600}, .shortens = TIMER_OF_COOKING_TABLE_4_DONUT_FRYER, .by = {2, 3}, .alsoRaises = TIMER_OF_BURNING_TABLE_4_DONUT_FRYER, .recommendedAt = Steps{85, 95}},
        {.name = "Table4_CofeeMachineUpgrade", .key = upgradeTable4CoffeMachine, .opensAt = 80, .shownLevel = 81, .coins = {3250, 4950}, .shortens = TIMER_OF_TABLE_4_COFFE_MAKER, .by = {2, 3}, .recommendedAt = Steps{85, 95}},
        {.name = "Table4_CookiesOvenUpgrade", .key = upgradeTable4CookiesOven, .opensAt = 82, .shownLevel = 83, .coins = {3200, 4750}, .shortens = TIMER_OF_TABLE_4_COOKIES_MAKER, .by = {2, 3}, .recommendedAt = Steps{86, 96}},
        {.name = "Table4_Cake_PlatesUpgrade", .key = unlockTable4CakePlates, .opensAt = 80, .shownLevel = 81, .coins = {2800, 4200}, .recommendedAt = Steps{84, 94}},
        {.name = "Table4_Donut_PlatesUpgrade", .key = unlockTable4DonutPlates, .opensAt = 80, .shownLevel = 81, .coins = {2700, 4000}, .recommendedAt = Steps{84, 94}},
    });
    // clang-format on
}

} // namespace marvoni
