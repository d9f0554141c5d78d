/*
 * Lists the upgrade cards of table 12, each a row of data for a single call of `addCards`. The
 * first block is the food, where each row raises a price. The second is the equipment: four kinds
 * of plates, which change no price or time, and six devices, which shorten a time. Only the egg
 * stove also lengthens a burning time. Each card opens one level before the level it shows, and
 * the two numbers have to be moved together. The equipment rows each have their own
 * `.recommendedAt`, on top of the pair given for the whole table.
 */
#include "shift/cards/Cards.h"
#include "restaurants/table12/Table12.h"

namespace marvoni {

// Pairs go step by step, and their order matters. The egg costs 9000 and then 11500 coins, and its
// price rises by 5 and then 6, 11 in all for 20500 coins; the pendermuerto gains 7 first and 5
// after. A single number, such as the 4 of the fries, is the same gain both times. Each piece of
// equipment opens at the same level as some food row, such as the toaster and the slice at 298, so
// a new level for one calls for a look at the other. `.tableNumber` is one less than the number in
// the table's name.
void registerTable12Cards(Registry& registry) {
    // clang-format off
    addCards(registry, {.name = "Table12_Upgrades", .tableNumber = 11, .recommendedAt = {294, 309}}, {
        {.name = "Table12_EggUpgrade", .key = UpgradeTable12Egg, .opensAt = 280, .shownLevel = 281, .coins = {9000, 11500}, .raises = PRICE_OF_TABLE_12_EGG, .by = {5, 6}},
        {.name = "Table12_FriesUpgrade", .key = UpgradeTable12Fries, .opensAt = 287, .shownLevel = 288, .coins = {8500, 10500}, .raises = PRICE_OF_TABLE_12_FRIES, .by = 4, .quantityFrom = {1, 2}, .quantityTo = {2, 3}},
        {.name = "Table12_SteakUpgrade", .key = UpgradeTable12Steak, .opensAt = 307, .shownLevel = 308, .coins = {8400, 10400}, .raises = PRICE_OF_TABLE_12_STEAK, .by = {3, 4}, .quantityFrom = {1, 2}, .quantityTo = {2, 3}},
        {.name = "Table12_SliceUpgrade", .key = UpgradeTable12Slice, .opensAt = 298, .shownLevel = 299, .coins = {8900, 11000}, .raises = PRICE_OF_TABLE_12_SLICE, .by = 4},
        {.name = "Table12_CakeUpgrade", .key = UpgradeTable12Cake, .opensAt = 280, .shownLevel = 281, .coins = {9100, 12000}, .raises = PRICE_OF_TABLE_12_CAKE, .by = {5, 7}, .quantityFrom = {1, 2}, .quantityTo = {2, 3}},
        {.name = "Table12_ChocoateUpgrade", .key = UpgradeTable12Chocolate, .opensAt = 290, .shownLevel = 291, .coins = {8300, 10200}, .raises = PRICE_OF_TABLE_12_CHOCOLATE, .by = 4, .quantityFrom = {1, 2}, .quantityTo = {2, 3}},
        {.name = "Table12_BerriesUpgrade", .key = UpgradeTable12Berries, .opensAt = 300, .shownLevel = 301, .coins = {8200, 10300}, .raises = PRICE_OF_TABLE_12_BERRIES, .by = 4, .quantityFrom = {1, 2}, .quantityTo = {2, 3}},
        {.name = "Table12_CakeIceCreamUpgrade", .key = UpgradeTable12IceCream, .opensAt = 310, .shownLevel = 311, .coins = {8400, 10100}, .raises = PRICE_OF_TABLE_12_CAKE_ICECREAM, .by = 4},
        {.name = "Table12_BrownyUpgrade", .key = UpgradeTable12Browny, .opensAt = 285, .shownLevel = 286, .coins = {9100, 12000}, .raises = PRICE_OF_TABLE_12_BROWNY, .by = {6, 7}},
        {.name = "Table12_CherryUpgrade", .key = upgradeTable12Cherry, .opensAt = 295, .shownLevel = 296, .coins = {8300, 10600}, .raises = PRICE_OF_TABLE_12_CHERRY, .by = 4},
        {.name = "Table12_WafferUpgrade", .key = upgradeTable12Waffer, .opensAt = 312, .shownLevel = 313, .coins = {8350, 10500}, .raises = PRICE_OF_TABLE_12_WAFFER, .by = 4},
        {.name = "Table12_BrownyIceCreamUpgrade", .key = upgradeTable12BrownyIceCream, .opensAt = 304, .shownLevel = 305, .coins = {8800, 11500}, .raises = PRICE_OF_TABLE_12_BROWNY_ICECREAM, .by = 4},
        {.name = "Table12_PendermuertoUpgrade", .key = upgradeTable12Pendermuerto, .opensAt = 282, .shownLevel = 283, .coins = {9050, 11700}, .raises = PRICE_OF_TABLE_12_PENDERMUERTO, .by = {7, 5}},
        {.name = "Table12_CreamUpgrade", .key = upgradeTable12Cream, .opensAt = 292, .shownLevel = 293, .coins = {8350, 10600}, .raises = PRICE_OF_TABLE_12_CREAM, .by = 4},
        {.name = "Table12_FruitUpgrade", .key = upgradeTable12Fruit, .opensAt = 302, .shownLevel = 303, .coins = {8200, 10550}, .raises = PRICE_OF_TABLE_12_FRUITS, .by = {5, 4}},

        {.name = "Table12_Egg_PlatesUpgrade", .key = unlockTable12EggPlates, .opensAt = 280, .shownLevel = 281, .coins = {8650, 10500}, .recommendedAt = {284, 289}},
        {.name = "Table12_Cake_PlatesUpgrade", .key = unlockTable12CakePlates, .opensAt = 280, .shownLevel = 281, .coins = {8450, 10100}, .recommendedAt = {283, 288}},
        {.name = "Table12_Browny_PlatesUpgrade", .key = unlockTable12BrownyPlates, .opensAt = 285, .shownLevel = 286, .coins = {8600, 10200}, .recommendedAt = {287, 291}},
        {.name = "Table12_Penderuerto_PlatesUpgrade", .key = unlockTable12PendermuertoPlates, .opensAt = 282, .shownLevel = 283, .coins = {8500, 10000}, .recommendedAt = {285, 289}},
        {.name = "Table12_Egg_StoveUpgrade", .key = unlockTable12EggStove, .opensAt = 280, .shownLevel = 281, .coins = {9100, 11900}, .shortens = COOKING_TIME_OF_TABLE_12_EGG_STOVE, .by = {2, 3}, .alsoRaises = BURNING_TIME_OF_TABLE_12_EGG_STOVE, .recommendedAt = {285, 290}},
        {.name = "Table12_Cake_MakerUpgrade", .key = UpgradeTable12CakeOven, .opensAt = 280, .shownLevel = 281, .coins = {9250, 12200}, .shortens = TIMER_OF_TABLE_12_CAKE_MAKER, .by = {2, 3}, .recommendedAt = {284, 289}},
        {.name = "Table12_Browny_MakerUpgrade", .key = upgradeTable12BrownyOven, .opensAt = 285, .shownLevel = 286, .coins = {9150, 12500}, .shortens = TIMER_OF_TABLE_12_BROWNY_MAKER, .by = {2, 3}, .recommendedAt = {287, 292}},
        {.name = "Table12_IceCream_MakerUpgrade", .key = upgradeTable12IceCreamFreezer, .opensAt = 304, .shownLevel = 305, .coins = {9000, 12300}, .shortens = TIMER_OF_TABLE_12_FREEZER, .by = {2, 3}, .quantityFrom = 0, .quantityTo = 0, .recommendedAt = {306, 309}},
        {.name = "Table12_Pendermuerto_BhattiUpgrade", .key = unlockTable12PendermuertoBhatti, .opensAt = 282, .shownLevel = 283, .coins = {9100, 13000}, .shortens = TIMER_OF_TABLE_12_BHATTI, .by = {2, 3}, .recommendedAt = {286, 290}},
        {.name = "Table12_Toaster_MakerUpgrade", .key = UpgradeTable12Toaster, .opensAt = 298, .shownLevel = 299, .coins = {9200, 12100}, .shortens = TIMER_OF_TABLE_12_TOASTER, .by = {2, 3}, .recommendedAt = {301, 305}},
    });
    // clang-format on
}

} // namespace marvoni
