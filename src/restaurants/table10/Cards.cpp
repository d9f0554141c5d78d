/*
 * Declares the tenth restaurant's seventeen upgrade cards in one call, each with coin prices for
 * two steps, the second always dearer. Nine cards raise selling prices, four shorten the timers of
 * stoves and makers, and the four for plates name neither a price nor a timer. The head of the
 * call describes the table as a whole: it is marked as an event, recommends by progress and gives
 * {90, 110} as its recommendation steps. The eight equipment cards bring earlier steps of their
 * own, such as {79, 85} for the roti stove.
 */
#include "shift/cards/Cards.h"

#include "restaurants/table10/Table10.h"

namespace marvoni {

// The table number counts from zero, hence 9. In every row `shownLevel` is one more than
// `opensAt`, as 81 and 80 for the orange salad, so move them together. A pair in `by` gives each
// step its own amount: that salad's price rises by 4, then by 5. The egg card raises two prices,
// its own and that of the roti salad. Stove cards lengthen the burning time besides shortening the
// cooking time, whereas the maker cards have no burning time to change. Juice and juicer use
// separate keys, so price and speed are upgraded apart.
void registerTable10Cards(Registry& registry) {
    // clang-format off
    addCards(registry, {.name = "Table10_Upgrades", .tableNumber = 9, .recommendedAt = {90, 110}, .isEvent = true, .recommendsByProgress = true}, {
        {.name = "Table10_RotiUpgrade", .key = upgradeTable10Roti, .opensAt = 75, .shownLevel = 76, .coins = {6000, 8000}, .raises = PRICE_OF_TABLE_10_ROTI, .by = 5},
        {.name = "Table10_SaladEggUpgrade", .key = upgradeTable10Egg, .opensAt = 75, .shownLevel = 76, .coins = {7700, 9700}, .raises = PRICE_OF_TABLE_10_EGGS, .by = 5, .alsoRaises = PRICE_OF_TABLE_10_ROTI_SALAD},
        {.name = "Table10_OrangeSaladUpgrade", .key = upgradeTable10OrangeSalad, .opensAt = 80, .shownLevel = 81, .coins = {5500, 7500}, .raises = PRICE_OF_TABLE_10_ORANGE_SALAD, .by = {4, 5}},
        {.name = "Table10_BerrySaladUpgrade", .key = upgradeTable10BerrySalad, .opensAt = 86, .shownLevel = 87, .coins = {5500, 7500}, .raises = PRICE_OF_TABLE_10_BERRY_SALAD, .by = {4, 5}},
        {.name = "Table10_BrocolySaladUpgrade", .key = upgradeTable10BroclySalad, .opensAt = 89, .shownLevel = 90, .coins = {5600, 7600}, .raises = PRICE_OF_TABLE_10_BROCOLY_SALAD, .by = {4, 5}},
        {.name = "Table10_MeatUpgrade", .key = upgradeTable10Meat, .opensAt = 75, .shownLevel = 76, .coins = {6200, 8200}, .raises = PRICE_OF_TABLE_10_MEAT, .by = {6, 7}},
        {.name = "Table10_MeatSaladUpgrade", .key = upgradeTable10MeatSalad, .opensAt = 84, .shownLevel = 85, .coins = {6100, 8200}, .raises = PRICE_OF_TABLE_10_MEAT_SALAD, .by = 6},
        {.name = "Table10_ShrimpsUpgrade", .key = upgradeTable10Shrimps, .opensAt = 77, .shownLevel = 78, .coins = {6300, 8300}, .raises = PRICE_OF_TABLE_10_SHRIMPS, .by = {6, 7}},
        {.name = "Table10_JuiceUpgrade", .key = upgradeTable10Juice, .opensAt = 75, .shownLevel = 76, .coins = {6200, 8200}, .raises = PRICE_OF_TABLE_10_JUICE, .by = {6, 7}},
        {.name = "Table10_RotiStove_Upgrade", .key = upgradeTable10RotiStove, .opensAt = 75, .shownLevel = 76, .coins = {6600, 8600}, .shortens = COOKING_TIME_OF_TABLE_10_ROTI_STOVE, .by = {2, 3}, .alsoRaises = BURNING_TIME_OF_TABLE_10_ROTI_STOVE, .recommendedAt = {79, 85}},
        {.name = "Table10_MeatAndSalad_Stove_Upgrade", .key = upgradeTable10MeatSaladStove, .opensAt = 75, .shownLevel = 76, .coins = {6200, 8200}, .shortens = COOKING_TIME_OF_TABLE_10_MEAT_STOVE, .by = {2, 3}, .alsoRaises = BURNING_TIME_OF_TABLE_10_MEAT_STOVE, .recommendedAt = {79, 86}},
        {.name = "Table10_JuicerMakerUpgrade", .key = upgradeTable10Juicer, .opensAt = 75, .shownLevel = 76, .coins = {6500, 8500}, .shortens = TIMER_OF_TABLE_10_JUICE_MAKER, .by = {2, 3}, .quantityFrom = 1, .quantityTo = 1, .recommendedAt = {78, 85}},
        {.name = "Table10_ShrimpsMakerUpgrade", .key = upgradeTable10ShrimpsMaker, .opensAt = 77, .shownLevel = 78, .coins = {6600, 8600}, .shortens = TIMER_OF_TABLE_10_SHRIMPS_MAKER, .by = {2, 3}, .quantityFrom = 1, .quantityTo = 1, .recommendedAt = {80, 86}},
        {.name = "Table10_Roti_PlatesUpgrade", .key = upgradeTable10RotiPlate, .opensAt = 75, .shownLevel = 76, .coins = {6200, 8200}, .recommendedAt = {79, 87}},
        {.name = "Table10_Meat_PlatesUpgrade", .key = upgradeTable10MeatSaladPlate, .opensAt = 75, .shownLevel = 76, .coins = {6150, 8550}, .recommendedAt = {79, 86}},
        {.name = "Table10_MeatSalad_PlatesUpgrade", .key = upgradeTable10SaladPlate, .opensAt = 84, .shownLevel = 85, .coins = {6200, 8200}, .recommendedAt = {78, 87}},
        {.name = "Table10_Shrimps_PlatesUpgrade", .key = upgradeTable10ShrimpsPlate, .opensAt = 75, .shownLevel = 76, .coins = {6200, 8200}, .recommendedAt = {78, 87}},
    });
    // clang-format on
}

} // namespace marvoni
