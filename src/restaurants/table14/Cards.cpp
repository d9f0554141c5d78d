/*
 * Lists the upgrade cards of the Table14 kitchen and hands them to addCards in a single call. The
 * thirteen foods come first and the six cards for equipment after them, both in the order in which
 * they open. Food cards raise a price; equipment cards shorten a time, except for the plates,
 * which have only a cost. Pairs hold the values for the first and the second upgrade, so the steak
 * costs 4500 coins and then 6000. Unlike the Table13 cards, this set is marked as an event.
 */
#include "shift/cards/Cards.h"
#include "restaurants/table14/Table14.h"

namespace marvoni {

// Levels follow one pattern that new cards should keep: shownLevel is opensAt plus one, and
// equipment opens with its food, as the fruit cake does at 116 together with its stove and its
// plates. The group has a recommendedAt of its own, and each equipment card adds another that
// starts after its shownLevel; the tea pot, shown from 111, has 115 and 122. The fruit cake stove
// changes two times at once: the first upgrade takes 2 off the cooking time and adds 2 to the
// burning time, the second does so with 3.
void registerTable14Cards(Registry& registry) {
    // clang-format off
    addCards(registry, {.name = "Table14_Upgrades", .tableNumber = 13, .recommendedAt = {125, 135}, .isEvent = true}, {
        {.name = "Table14_SteakUpgrade", .key = UpgradeTable14Steak, .opensAt = 110, .shownLevel = 111, .coins = {4500, 6000}, .raises = PRICE_OF_TABLE_14_STEAK, .by = {4, 5}},
        {.name = "Table14_TeaUpgrade", .key = UpgradeTable14Tea, .opensAt = 110, .shownLevel = 111, .coins = {4700, 6200}, .raises = PRICE_OF_TABLE_14_TEA, .by = 4},
        {.name = "Table14_IceCreamUpgrade", .key = upgradeTable14IceCream, .opensAt = 112, .shownLevel = 113, .coins = {4700, 6200}, .raises = PRICE_OF_TABLE_14_ICE_CREAM, .by = 4},
        {.name = "Table14_FruitCakeUpgrade", .key = UpgradeTable14FruitCake, .opensAt = 116, .shownLevel = 117, .coins = {4700, 6200}, .raises = PRICE_OF_TABLE_14_FRUIT_CAKE, .by = 4},
        {.name = "Table14_EggUpgrade", .key = UpgradeTable14Egg, .opensAt = 119, .shownLevel = 120, .coins = {4600, 6100}, .raises = PRICE_OF_TABLE_14_EGG, .by = 4},
        {.name = "Table14_WafferUpgrade", .key = upgradeTable14Waffer, .opensAt = 122, .shownLevel = 123, .coins = {4100, 6200}, .raises = PRICE_OF_TABLE_14_WAFFER, .by = 3},
        {.name = "Table14_MusturdSauceUpgrade", .key = upgradeTable14MusturdSauce, .opensAt = 125, .shownLevel = 126, .coins = {4000, 5500}, .raises = PRICE_OF_TABLE_14_MUSTURD_SAUCE, .by = 3},
        {.name = "Table14_HerbsUpgrade", .key = upgradeTable14Herbs, .opensAt = 129, .shownLevel = 130, .coins = {4100, 5600}, .raises = PRICE_OF_TABLE_14_HERBS, .by = 3},
        {.name = "Table14_FruitsUpgrade", .key = upgradeTable14Fruits, .opensAt = 132, .shownLevel = 133, .coins = {3900, 5400}, .raises = PRICE_OF_TABLE_14_FRUITS, .by = 3},
        {.name = "Table14_OnionUpgrade", .key = upgradeTable14Onion, .opensAt = 134, .shownLevel = 135, .coins = {3900, 5400}, .raises = PRICE_OF_TABLE_14_ONION, .by = 3},
        {.name = "Table14_ChocolateUpgrade", .key = upgradeTable14Chocolate, .opensAt = 137, .shownLevel = 138, .coins = {4100, 5600}, .raises = PRICE_OF_TABLE_14_CHOCOLATE, .by = 3},
        {.name = "Table14_BreadUpgrade", .key = upgradeTable14Bread, .opensAt = 139, .shownLevel = 140, .coins = {4000, 5500}, .raises = PRICE_OF_TABLE_14_BREAD, .by = 3},
        {.name = "Table14_MishroomUpgrade", .key = upgradeTable14Mishroom, .opensAt = 142, .shownLevel = 143, .coins = {4100, 5600}, .raises = PRICE_OF_TABLE_14_MISHROOM, .by = 3},

        {.name = "Table14_TeaPotUpgrade", .key = UpgradeTable14TeaPot, .opensAt = 110, .shownLevel = 111, .coins = {4700, 6200}, .shortens = TIMER_OF_TABLE_14_TEA, .by = {2, 3}, .recommendedAt = {115, 122}},
        {.name = "Table14_Steak_MakerUpgrade", .key = UpgradeTable14SteakMaker, .opensAt = 110, .shownLevel = 111, .coins = {4500, 6000}, .shortens = TIMER_OF_TABLE_14_STEAK_MAKER, .by = {2, 3}, .recommendedAt = {115, 121}},
        {.name = "Table14_IceCream_MakerUpgrade", .key = upgradeTable14IceCream_Maker, .opensAt = 112, .shownLevel = 113, .coins = {4500, 6000}, .shortens = TIMER_OF_TABLE_14_ICE_CREAM_MAKER, .by = {2, 3}, .recommendedAt = {116, 120}},
        {.name = "Table14_FruitCake_StoveUpgrade", .key = UpgradeTable14FruitCakeStove, .opensAt = 116, .shownLevel = 117, .coins = {4600, 6100}, .shortens = COOKING_TIME_OF_TABLE_14_FRUIT_CAKE_STOVE, .by = {2, 3}, .alsoRaises = BURNING_TIME_OF_TABLE_14_FRUIT_CAKE_STOVE, .alsoBy = {2, 3}, .recommendedAt = {119, 125}},
        {.name = "Table14_FruitCake_PlatesUpgrade", .key = UpgradeTable14FruitCakePlate, .opensAt = 116, .shownLevel = 117, .coins = {4400, 5900}, .recommendedAt = {118, 124}},
        {.name = "Table14_Egg_MakerUpgrade", .key = UpgradeTable14EggMaker, .opensAt = 119, .shownLevel = 120, .coins = {4400, 5900}, .shortens = TIMER_OF_TABLE_14_EGG_MAKER, .by = {2, 3}, .recommendedAt = {123, 128}},
    });
    // clang-format on
}

} // namespace marvoni
