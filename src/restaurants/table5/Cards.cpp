/*
 * Lists what the player can buy at the event stall, in two groups that belong to the same table
 * but are recommended in different ways. Some cards raise a price, others shorten a timer or add
 * plates, and each names the key under which its purchase is kept. A machine that has both a price
 * card and a timer card needs two different keys, which is what adding coinsUpgraded provides.
 */
#include "shift/cards/Cards.h"
#include "restaurants/table5/Table5.h"

namespace marvoni {

// The egg and the juice show the split of keys: the price card uses coinsUpgraded plus the
// machine's key, the timer card the key alone. The egg's two cards are in different groups, yet
// both open at 5 and show level 6; keep them in step when moving either.
void registerTable5Cards(Registry& registry) {
    // Shared by the cards that shorten a timer: 1 for the first step and 2 for the second. The
    // dango fryer uses it for its burning timer as well.
    constexpr Steps oneThenTwo{1, 2};
    // clang-format off
    // These four share the coffee house's recommendation levels, which the stall's levels never reach.
    addCards(registry, {.name = "Table4_Upgrades", .tableNumber = 4, .recommendedAt = {100, 107}, .isEvent = true}, {
        {.name = "Table5_DangoUpgrade", .key = upgradeTable5Dango, .coins = {900, 1500}, .raises = PRICE_OF_TABLE_5_DANGO, .by = 2},
        {.name = "Table5_NoodlesUpgrade", .key = upgradeTable5Noodles, .coins = {950, 1550}, .raises = PRICE_OF_TABLE_5_NOODLES, .by = 2},
        {.name = "Table5_TakoyakiUpgrade", .key = upgradeTable5Takoyaki, .coins = {950, 1650}, .raises = PRICE_OF_TABLE_5_TAKOYAKI, .by = 2},
        {.name = "Table5_Egg_Upgrade", .key = coinsUpgraded + upgradeTable5EggBoiler, .opensAt = 5, .shownLevel = 6, .coins = {750, 1400}, .raises = PRICE_OF_TABLE_5_EGG, .by = 2},
    });
    // With recommendsByProgress set, this group's 20 and 30 are the levels for cards that have
    // none of their own, here the price cards. The equipment cards do set theirs, such as 6 and 15
    // for the noodle fryer. Cards without opensAt and shownLevel keep the defaults of the card
    // type, and so do the topping cards, from strawberry to green sauce, for by.
    addCards(registry, {.name = "Table5_Upgrades", .tableNumber = 4, .recommendedAt = {20, 30}, .isEvent = true, .recommendsByProgress = true}, {
        {.name = "Table5_Chicken_Upgrade", .key = coinsUpgraded + upgradeTable5Chicken, .opensAt = 15, .shownLevel = 16, .coins = {800, 1600}, .raises = PRICE_OF_TABLE_5_CHICKEN, .by = 2},
        {.name = "Table5_Juice_Upgrade", .key = coinsUpgraded + upgradeTable5Juicer, .coins = {900, 1700}, .raises = PRICE_OF_TABLE_5_JUICE, .by = 2},
        {.name = "Table5_StraberyUpgrade", .key = upgradeTable5Strabery, .opensAt = 4, .shownLevel = 5, .coins = {600, 1100}, .raises = PRICE_OF_TABLE_5_STRABERY},
        {.name = "Table5_BlackSeedUpgrade", .key = upgradeTable5BlackSeeds, .opensAt = 10, .shownLevel = 11, .coins = {650, 1250}, .raises = PRICE_OF_TABLE_5_BLACKSEED},
        {.name = "Table5_MapleSyrupUpgrade", .key = upgradeTable5MapleSyrup, .opensAt = 14, .shownLevel = 15, .coins = {700, 1350}, .raises = PRICE_OF_TABLE_5_MAPLE_SYRUP},
        {.name = "Table5_CornUpgrade", .key = upgradeTable5Corn, .opensAt = 11, .shownLevel = 12, .coins = {650, 1150}, .raises = PRICE_OF_TABLE_5_CORN},
        {.name = "Table5_GreenLeverUpgrade", .key = upgradeTable5GreenLever, .opensAt = 6, .shownLevel = 7, .coins = {550, 1100}, .raises = PRICE_OF_TABLE_5_GREEN_LEVER},
        {.name = "Table5_RedSauceUpgrade", .key = upgradeTable5RedSauce, .opensAt = 16, .shownLevel = 17, .coins = {600, 1050}, .raises = PRICE_OF_TABLE_5_RED_SAUCE},
        {.name = "Table5_GreenSauceUpgrade", .key = upgradeTable5GreenSauce, .opensAt = 12, .shownLevel = 13, .coins = {650, 1200}, .raises = PRICE_OF_TABLE_5_GREEN_SAUCE},

        {.name = "Table5_Dango_FryerUpgrade", .key = unlockTable5DangoFryer, .coins = {900, 1750}, .shortens = TIMER_OF_COOKING_TABLE_5_DANGO_FRYER, .by = oneThenTwo, .alsoRaises = TIMER_OF_BURNING_TABLE_5_DANGO_FRYER, .alsoBy = oneThenTwo, .recommendedAt = {45, 55}},
        {.name = "Table5_Noodles_FryerUpgrade", .key = unlockTable5NoodleFryer, .coins = {900, 1700}, .shortens = TIMER_OF_COOKING_TABLE_5_NOODLES_FRYER, .by = oneThenTwo, .alsoRaises = TIMER_OF_BURNING_TABLE_5_NOODLES_FRYER, .recommendedAt = {6, 15}},
        {.name = "Table5_Takoyaki_FryerUpgrade", .key = unlockTable5TakoyakiFryer, .coins = {950, 1800}, .shortens = TIMER_OF_COOKING_TABLE_5_TAKOYAKI_FRYER, .by = oneThenTwo, .alsoRaises = TIMER_OF_BURNING_TABLE_5_TAKOYAKI_FRYER, .recommendedAt = {10, 17}},
        {.name = "Table5_ChickenOvenUpgrade", .key = upgradeTable5ChickenOven, .opensAt = 15, .shownLevel = 16, .coins = {950, 1850}, .shortens = TIMER_OF_TABLE_5_CHICKENOVEN, .by = oneThenTwo, .recommendedAt = {8, 15}},
        {.name = "Table5_EggBoilerUpgrade", .key = upgradeTable5EggBoiler, .opensAt = 5, .shownLevel = 6, .coins = {950, 1800}, .shortens = TIMER_OF_TABLE_5_EGGBOILER, .by = oneThenTwo, .recommendedAt = {8, 16}},
        {.name = "Table5_JuicerUpgrade", .key = upgradeTable5Juicer, .coins = {850, 1750}, .shortens = TIMER_OF_TABLE_5_JUICER, .by = oneThenTwo, .recommendedAt = {7, 16}},
        {.name = "Table5_Dango_PlatesUpgrade", .key = unlockTable5DangoPlates, .coins = {750, 1350}, .recommendedAt = {6, 15}},
        {.name = "Table5_Noodles_PlatesUpgrade", .key = unlockTable5NoodlePlates, .coins = {800, 1450}, .recommendedAt = {7, 14}},
        {.name = "Table5_Takoyaki_PlatesUpgrade", .key = unlockTable5TakoyakiPlates, .coins = {700, 1300}, .recommendedAt = {8, 16}},
    });
    // clang-format on
}

} // namespace marvoni
