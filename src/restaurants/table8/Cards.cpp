/*
 * Lists the upgrades of the Table8 kitchen and hands them to addCards in one call. Dishes come
 * first, each raising one price; the golgappa plates and the machines follow, and each machine's
 * card shortens a timer. The machine cards use the same keys as the rows in Table8.cpp, but some
 * dish cards have a key of their own: the cone's card has upgradeTable8Cone, while its kitchen row
 * goes by upgradeTable8ConeMaker. What joins such a card to its dish is the price property, so
 * that name has to match in both places.
 */
#include "shift/cards/Cards.h"
#include "restaurants/table8/Table8.h"

namespace marvoni {

// Juice has two cards on one base key: the machine's takes upgradeTable8JuiceGlass as it is, and
// the glass's adds coinsUpgraded, which keeps the two upgrades apart. The soup maker's card works
// on two timers: it shortens cooking by 2, then 3, and raises burning by the same amounts through
// alsoBy, so a pot can stand longer. In each row shownLevel is opensAt plus one, and the hints in
// Table8.cpp use those levels, such as 205 for the egg and 207 for pista. tableNumber is again one
// below the names, 7 for Table8.
void registerTable8Cards(Registry& registry) {
    // clang-format off
    addCards(registry, {.name = "Table8_Upgrades", .tableNumber = 7, .recommendedAt = {180, 190}}, {
        {.name = "Table8_ChocolateIcecreamUpgrade", .key = upgradeTable8ChocolateIcecream, .opensAt = 200, .shownLevel = 201, .coins = {4250, 7450}, .raises = PRICE_OF_TABLE_8_ICECREAM_CHOCOLATE, .by = 5},
        {.name = "Table8_GolgappyUpgrade", .key = upgradeTable8GolGappy, .opensAt = 200, .shownLevel = 201, .coins = {4300, 7500}, .raises = PRICE_OF_TABLE_8_GOLGAPY, .by = 6},
        {.name = "Table8_GoulashSoupCoinUpgrade", .key = upgradeTable8GoulashSoupCoin, .opensAt = 200, .shownLevel = 201, .coins = {4500, 7700}, .raises = PRICE_OF_TABLE_8_SOUP_COIN, .by = 6},
        {.name = "Table8_JuiceGlassUpgrade", .key = upgradeTable8JuiceGlass + coinsUpgraded, .opensAt = 200, .shownLevel = 201, .coins = {4550, 7650}, .raises = PRICE_OF_TABLE_8_JUICE_GLASS, .by = 6},
        {.name = "Table8_ConeUpgrade", .key = upgradeTable8Cone, .opensAt = 202, .shownLevel = 203, .coins = {4400, 7600}, .raises = PRICE_OF_TABLE_8_CONE, .by = 6},
        {.name = "Table8_IceCreamScopeUpgrade", .key = upgradeTable8IceCreamScope, .opensAt = 202, .shownLevel = 203, .coins = {4450, 7650}, .raises = PRICE_OF_TABLE_8_ICECREAM_CONE, .by = 5},
        {.name = "Table8_EggUpgrade", .key = upgradeTable8Egg, .opensAt = 204, .shownLevel = 205, .coins = {4400, 7400}, .raises = PRICE_OF_TABLE_8_EGG, .by = {6, 5}},
        {.name = "Table8_PistaIceCreamUpgrade", .key = upgradeTable8PistaIcecram, .opensAt = 206, .shownLevel = 207, .coins = {4300, 7500}, .raises = PRICE_OF_TABLE_8_ICECREAM_PISTA, .by = 5},
        {.name = "Table8_SprinklesConeUpgrade", .key = upgradeTable8SprinklesCone, .opensAt = 208, .shownLevel = 209, .coins = {4100, 7300}, .raises = PRICE_OF_TABLE_8_SPRINKLE_CONE, .by = 4},
        {.name = "Table8_StraberyIceCreamUpgrade", .key = upgradeTable8StraberyIceCream, .opensAt = 209, .shownLevel = 210, .coins = {4250, 7450}, .raises = PRICE_OF_TABLE_8_ICECREAM_STRABERY, .by = 5},
        {.name = "Table8_BerriesUpgrade", .key = upgradeTable8Berries, .opensAt = 211, .shownLevel = 212, .coins = {4200, 7400}, .raises = PRICE_OF_TABLE_8_BERRIES, .by = {4, 5}},
        {.name = "Table8_PomengranteUpgrade", .key = upgradeTable8Pomengrante, .opensAt = 213, .shownLevel = 214, .coins = {4100, 7300}, .raises = PRICE_OF_TABLE_8_POMENGRANTE, .by = 4},
        {.name = "Table8_SprinklesUpgrade", .key = upgradeTable8Sprinkles, .opensAt = 215, .shownLevel = 216, .coins = {4200, 7400}, .raises = PRICE_OF_TABLE_8_SPRINKLES, .by = 4},
        {.name = "Table8_StraberyUpgrade", .key = upgradeTable8Strabery, .opensAt = 217, .shownLevel = 218, .coins = {4300, 7500}, .raises = PRICE_OF_TABLE_8_STRABERY, .by = 4},
        {.name = "Table8_VanilaIceCreamUpgrade", .key = upgradeTable8VanileIcecream, .opensAt = 219, .shownLevel = 220, .coins = {4350, 7550}, .raises = PRICE_OF_TABLE_8_ICECREAM_VANILA, .by = 4},
        {.name = "Table8_MangoIceCreamUpgrade", .key = upgradeTable8MangoIceCream, .opensAt = 221, .shownLevel = 222, .coins = {4200, 7400}, .raises = PRICE_OF_TABLE_8_ICECREAM_MANGO, .by = 4},

        {.name = "Table8_GolGappy_PlatesUpgrade", .key = Unlocktable8GolGappyPlates, .opensAt = 200, .shownLevel = 201, .coins = {4250, 7450}, .recommendedAt = Steps{144, 154}},
        {.name = "Table8_GoulashSoupMakerUpgrade", .key = upgradeTable8GoulashSoupStove, .opensAt = 200, .shownLevel = 201, .coins = {4550, 7750}, .shortens = TIMER_OF_COOKING_TABLE_SOUP_STOVE, .by = {2, 3}, .alsoRaises = TIMER_OF_BURNING_TABLE_SOUP_STOVE, .alsoBy = Steps{2, 3}, .quantityFrom = 1, .quantityTo = 1, .recommendedAt = Steps{45, 55}},
        {.name = "Table8_JuiceMachineUpgrade", .key = upgradeTable8JuiceGlass, .opensAt = 200, .shownLevel = 201, .coins = {4500, 7700}, .shortens = TIMER_OF_TABLE_8_JUICE_MACHINE, .by = {2, 3}, .recommendedAt = Steps{45, 55}},
        {.name = "Table8_ConeMakerUpgrade", .key = upgradeTable8ConeMaker, .opensAt = 202, .shownLevel = 203, .coins = {4500, 7700}, .shortens = TIMER_OF_TABLE_8_CONE_MAKER, .by = {2, 3}, .recommendedAt = Steps{45, 55}},
        {.name = "Table8_IceCreamFreezerUpgrade", .key = upgradeTable8IceCreamFreezer, .opensAt = 202, .shownLevel = 203, .coins = {4500, 7700}, .shortens = TIMER_OF_TABLE_8_ICECREAM_FREEZER, .by = {2, 3}, .recommendedAt = Steps{45, 55}},
    });
    // clang-format on
}

} // namespace marvoni
