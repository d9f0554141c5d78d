/*
 * Lists the upgrades that the dessert parlour sells, as one table of data handed to addCards. Each
 * row ties an upgrade key to the level that opens it, two prices in coins and, except for the
 * plates, the economy property it changes. Those properties are the link to the kitchen:
 * Table7.cpp gives the same PRICE_ and TIMER_ names to its dishes and machines, so a card that
 * named another property would no longer affect its dish. registerTable7 calls this last, after
 * its kitchen rows.
 */
#include "shift/cards/Cards.h"
#include "restaurants/table7/Table7.h"

namespace marvoni {

// Paired values go step by step: the mango card asks 3450 coins for a raise of 5, then 5500 for a
// raise of 6, while a lone .by = 4 gives one amount for both. shownLevel is opensAt plus one in
// every row, 160 giving 161, so move them together. The wafer stove's card shortens cooking and
// also raises the burning time, which leaves longer to take the food off. Equipment rows carry
// their own recommendedAt beside the group's {180, 190}. tableNumber is one below the number in
// the names, 6 for Table7.
void registerTable7Cards(Registry& registry) {
    // clang-format off
    addCards(registry, {.name = "Table7_Upgrades", .tableNumber = 6, .recommendedAt = {180, 190}}, {
        {.name = "Table7_MangoIceCreamUpgrade", .key = upgradeTable7MangoIceCream1, .opensAt = 160, .shownLevel = 161, .coins = {3450, 5500}, .raises = PRICE_OF_TABLE_7_ICECREAM_MANGO, .by = {5, 6}},
        {.name = "Table7_PistaIceCreamUpgrade", .key = upgradeTable7PistaIceCream2, .opensAt = 161, .shownLevel = 162, .coins = {3400, 5500}, .raises = PRICE_OF_TABLE_7_ICECREAM_PISTA, .by = {5, 6}},
        {.name = "Table7_StraberyIceCreamUpgrade", .key = upgradeTable7StraberyIceCream3, .opensAt = 183, .shownLevel = 184, .coins = {3500, 5500}, .raises = PRICE_OF_TABLE_7_ITEM_ICECREAM_STRABERY, .by = {5, 6}},
        {.name = "Table7_WaferIceCreamUpgrade", .key = upgradeTable7IceCreamWaffer, .opensAt = 160, .shownLevel = 161, .coins = {2950, 5000}, .raises = PRICE_OF_TABLE_7_ICECREAM_WAFER, .by = 4},
        {.name = "Table7_ChocolateIcecreamUpgrade", .key = upgradeTable7IceCreamChocolate, .opensAt = 160, .shownLevel = 161, .coins = {2900, 5000}, .raises = PRICE_OF_TABLE_7_ICECREAM_CHOCOLATE, .by = 4},
        {.name = "Table7_CandiesIceCreamUpgrade", .key = upgradeTable7IceCreamCandies, .opensAt = 166, .shownLevel = 167, .coins = {3000, 5100}, .raises = PRICE_OF_TABLE_7_ICECREAM_CANDIES, .by = 4},
        {.name = "Table7_IceCreamStraberyUpgrade", .key = upgradeTable7IceCreamStrabery, .opensAt = 176, .shownLevel = 177, .coins = {3100, 5100}, .raises = PRICE_OF_TABLE_7_ICECREAM_STRABERY, .by = {5, 6}},
        {.name = "Table7_BerryIceCreamUpgrade", .key = upgradeTable7IceCreamBerries, .opensAt = 171, .shownLevel = 172, .coins = {3050, 5150}, .raises = PRICE_OF_TABLE_7_ICECREAM_BERRIES, .by = {5, 6}},
        {.name = "Table7_PineAppleUpgrade", .key = upgradeTable7IceCreamPineApple, .opensAt = 181, .shownLevel = 182, .coins = {3150, 5150}, .raises = PRICE_OF_TABLE_7_ICECREAM_PINEAPPLE, .by = {5, 6}},
        {.name = "Table7_WaferUpgrade", .key = upgradeTable7Wafers, .opensAt = 164, .shownLevel = 165, .coins = {3200, 5200}, .raises = PRICE_OF_TABLE_7_WAFERS, .by = {6, 7}},
        {.name = "Table7_ChocolateFlowerUpgrade", .key = upgradeTable7FlowerChoco, .opensAt = 169, .shownLevel = 170, .coins = {2700, 4700}, .raises = PRICE_OF_TABLE_7_FLOWER_CHOCO, .by = {5, 6}},
        {.name = "Table7_BananaUpgrade", .key = upgradeTable7Banana, .opensAt = 174, .shownLevel = 175, .coins = {2750, 4750}, .raises = PRICE_OF_TABLE_7_BANANA, .by = {4, 5}},
        {.name = "Table7_ChocolateWaferUpgrade", .key = upgradeTable7ChocolateWafer, .opensAt = 179, .shownLevel = 180, .coins = {2800, 4800}, .raises = PRICE_OF_TABLE_7_CHOCOLATE_WAFER, .by = {5, 6}},
        {.name = "Table7_CakeUpgrade", .key = upgradeTable7Cake, .opensAt = 162, .shownLevel = 163, .coins = {3250, 5250}, .raises = PRICE_OF_TABLE_7_CAKE, .by = {6, 7}},
        {.name = "Table7_IceCreamCakeUpgrade", .key = upgradeTable7CakeIceCream, .opensAt = 167, .shownLevel = 168, .coins = {2700, 4700}, .raises = PRICE_OF_TABLE_7_CAKE_ICECREAM, .by = {5, 6}},
        {.name = "Table7_FruitCakeUpgrade", .key = upgradeTable7CakeFruit, .opensAt = 172, .shownLevel = 173, .coins = {2050, 4750}, .raises = PRICE_OF_TABLE_7_CAKE_FRUIT, .by = {4, 5}},
        {.name = "Table7_ChocolateCakeUpgrade", .key = upgradeTable7CakeChocolate, .opensAt = 177, .shownLevel = 178, .coins = {2800, 4800}, .raises = PRICE_OF_TABLE_7_CAKE_CHOCOLATE, .by = {5, 6}},
        {.name = "Table7_MilkGlassUpgrade", .key = upgradeTable7MilkGlass, .opensAt = 160, .shownLevel = 161, .coins = {3300, 5300}, .raises = PRICE_OF_TABLE_7_MILK_GLASS, .by = {6, 7}},

        {.name = "Table7_Wafer_Stove_Upgrade", .key = unlockTable7WaferStove, .opensAt = 164, .shownLevel = 165, .coins = {3300, 5400}, .shortens = TIMER_OF_COOKING_TABLE_7_WAFER_STOVE, .by = {2, 3}, .alsoRaises = TIMER_OF_BURNING_TABLE_7_WAFER_STOVE, .recommendedAt = Steps{167, 177}},
        {.name = "Table7_CakeMakerUpgrade", .key = upgradeTable7CakeMachine, .opensAt = 162, .shownLevel = 163, .coins = {3400, 5500}, .shortens = TIMER_OF_TABLE_7_CAKE_MAKER, .by = {2, 3}, .recommendedAt = Steps{165, 172}},
        {.name = "Table7_IceCreamMachineUpgrade", .key = upgradeTable7IceCreamMachine, .opensAt = 167, .shownLevel = 168, .coins = {3350, 5400}, .shortens = TIMER_OF_TABLE_7_ICECREAM_MAKER, .by = {2, 3}, .recommendedAt = Steps{168, 175}},
        {.name = "Table7_MilkJugUpgrade", .key = upgradeTable7MilkJug, .opensAt = 160, .shownLevel = 161, .coins = {3200, 5250}, .shortens = TIMER_OF_TABLE_7_MILK_JUG, .by = {2, 3}, .recommendedAt = Steps{166, 174}},
        {.name = "Table7_Wafer_PlatesUpgrade", .key = unlockTable7WaferPlate, .opensAt = 164, .shownLevel = 165, .coins = {2500, 4500}, .recommendedAt = Steps{168, 177}},
        {.name = "Table7_Cake_PlatesUpgrade", .key = unlockTable7CakePlate, .opensAt = 162, .shownLevel = 163, .coins = {2500, 4550}, .recommendedAt = Steps{165, 170}},
        {.name = "Table7_PlatesIceCreamUpgrade", .key = unlockTable7IceCreamPlate, .opensAt = 160, .shownLevel = 161, .coins = {3600, 6000}, .recommendedAt = Steps{164, 170}},
    });
    // clang-format on
}

} // namespace marvoni
