/*
 * Lists what the player can buy for this kitchen as one table of cards handed to addCards. The
 * cards meet the kitchen through shared constants: a card raises the same price or shortens the
 * same timer that a kitchen row reads, and it saves its level under its own key. Foods come first,
 * grouped by dish, and machines, pan and plates follow. A pair of values belongs to the first and
 * second upgrade in turn.
 */
#include "shift/cards/Cards.h"
#include "restaurants/table13/Table13.h"

namespace marvoni {

// The first snail upgrade costs 10500 coins, raises the price by 3 and takes the quantity from 1
// to 2; the second costs 11300, raises it by 4 and goes from 2 to 3, so the quantities have to
// chain. Throughout, shownLevel is opensAt plus one, and each machine opens together with the food
// it makes. The stove card changes two times: cooking gets shorter and burning later, both by 2
// and then 3. The plates card changes no price or time; its key is the unlockKey of the plate row.
// tableNumber is one below the number in the names.
void registerTable13Cards(Registry& registry) {
    // clang-format off
    addCards(registry, {.name = "Table13_Upgrades", .tableNumber = 12, .recommendedAt = {334, 349}}, {
        {.name = "Table13_ShelveUpgrade", .key = UpgradeTable13Shelve, .opensAt = 320, .shownLevel = 321, .coins = {10500, 11300}, .raises = PRICE_OF_TABLE_13_SHELVE, .by = {3, 4}, .quantityFrom = {1, 2}, .quantityTo = {2, 3}},
        {.name = "Table13_CoverUpgrade", .key = UpgradeTable13Cover, .opensAt = 320, .shownLevel = 321, .coins = {10000, 11100}, .raises = PRICE_OF_TABLE_13_COVER, .by = {3, 4}},
        {.name = "Table13_MusturdUpgrade", .key = UpgradeTable13Musturd, .opensAt = 328, .shownLevel = 329, .coins = {9050, 10800}, .raises = PRICE_OF_TABLE_13_MUSTURD, .by = 3},
        {.name = "Table13_SaladUpgrade", .key = UpgradeTable13Salad, .opensAt = 334, .shownLevel = 335, .coins = {9100, 10100}, .raises = PRICE_OF_TABLE_13_SALAD, .by = 3},
        {.name = "Table13_ShimlaUpgrade", .key = UpgradeTable13Shimla, .opensAt = 340, .shownLevel = 341, .coins = {9100, 10200}, .raises = PRICE_OF_TABLE_13_SHIMLA, .by = 3, .quantityFrom = {1, 2}, .quantityTo = {2, 3}},
        {.name = "Table13_CupCakeUpgrade", .key = UpgradeTable13CupCake, .opensAt = 322, .shownLevel = 323, .coins = {9750, 10750}, .raises = PRICE_OF_TABLE_13_CUPCAKE, .by = {5, 6}},
        {.name = "Table13_CC_MusturdUpgrade", .key = UpgradeTable13CC_Musturd, .opensAt = 331, .shownLevel = 332, .coins = {9500, 10600}, .raises = PRICE_OF_TABLE_13_CC_MUSTURD, .by = 4},
        {.name = "Table13_CreamUpgrade", .key = upgradeTable13Cream, .opensAt = 337, .shownLevel = 338, .coins = {8900, 10100}, .raises = PRICE_OF_TABLE_13_CREAM, .by = 4},
        {.name = "Table13_ChickenUpgrade", .key = UpgradeTable13Chicken, .opensAt = 344, .shownLevel = 345, .coins = {9100, 10200}, .raises = PRICE_OF_TABLE_13_CHICKEN, .by = 4},
        {.name = "Table13_PieUpgrade", .key = UpgradeTable13Pie, .opensAt = 325, .shownLevel = 326, .coins = {9950, 11500}, .raises = PRICE_OF_TABLE_13_PIE, .by = 6},
        {.name = "Table13_JuiceUpgrade", .key = upgradeTable13Juice, .opensAt = 320, .shownLevel = 321, .coins = {9900, 12500}, .raises = PRICE_OF_TABLE_13_JUICE, .by = 6},

        {.name = "Table13_Shelve_Cover_MakerUpgrade", .key = upgradeTable13Shelve_Cover_Maker, .opensAt = 320, .shownLevel = 321, .coins = {10000, 12100}, .shortens = TIMER_OF_TABLE_13_SHELVE_COVER_MAKER, .by = {2, 3}, .recommendedAt = {323, 326}},
        {.name = "Table13_CupCake_MakerUpgrade", .key = upgradeTable13CupCakeOven, .opensAt = 322, .shownLevel = 323, .coins = {10050, 11600}, .shortens = TIMER_OF_TABLE_13_CUP_CAKE_MAKER, .by = {2, 3}, .recommendedAt = {325, 328}},
        {.name = "Table13_Pie_MakerUpgrade", .key = upgradeTable13PieOven, .opensAt = 325, .shownLevel = 326, .coins = {9950, 11500}, .shortens = TIMER_OF_TABLE_13_PIE_MAKER, .by = {2, 3}, .recommendedAt = {328, 335}},
        {.name = "Table13_JuicerUpgrade", .key = upgradeTable13Juicer, .opensAt = 320, .shownLevel = 321, .coins = {10150, 12500}, .shortens = TIMER_OF_TABLE_13_JUICER, .by = {2, 3}, .recommendedAt = {324, 328}},
        {.name = "Table13_Shelve_StoveUpgrade", .key = upgradeTable13Shelve_Stove, .opensAt = 320, .shownLevel = 321, .coins = {9950, 11500}, .shortens = COOKING_TIME_OF_TABLE_13_SHELVE_COVER_STOVE, .by = {2, 3}, .alsoRaises = BURNING_TIME_OF_TABLE_13_SHELVE_COVER_STOVE, .alsoBy = {2, 3}, .recommendedAt = {324, 329}},
        {.name = "Table13_Shelve_PlatesUpgrade", .key = upgradeTable13ShelvePlate, .opensAt = 320, .shownLevel = 321, .coins = {9100, 10200}, .recommendedAt = {324, 328}},
    });
    // clang-format on
}

} // namespace marvoni
