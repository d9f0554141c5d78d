#include "services/store/Goods.h"

#include "core/GameEconomy.h"
#include "core/keys/StoreProducts.h"

namespace marvoni {
namespace {

// clang-format off
constexpr Goods everything[] = {
    {.productId = coinPackOf500,  .coins = 500},
    {.productId = coinPackOf1000, .coins = 1000},
    {.productId = coinPackOf1500, .coins = 1500},
    {.productId = coinPackOf2000, .coins = 2000},
    {.productId = gemsPackOf100,  .gems = 100},
    {.productId = gemsPackOf250,  .gems = 250},
    {.productId = gemsPackOf500,  .gems = 500},
    {.productId = gemsPackOf750,  .gems = 750},
    {.productId = removeAds,      .removesAds = true},
    //                         gems  coins  cook  burn  angry  double  chance  candies  serve  time  customers
    {inAppStarterPack,           60,     0,    1,    1,     1,      1,      1,       3,     1,    1,         1},
    {inAppSuperStarterPack,      60,    60,    1,    1,     1,      1,      1,       5,     1,    1,         1},
    {inAppEconomyPack,          250,     0,    5,    5,     5,      5,      4,       6,     4,    4,         4},
    {inAppSuperEconomyPack,     250,   500,    5,    5,     5,      5,      4,       8,     4,    4,         4},
    {inAppMegaPack,             550,     0,   12,   12,    13,     12,     10,      12,    10,   10,        10},
    {inAppSuperMegaPack,        550,  1000,   12,   12,    13,     12,     10,      14,    10,   10,        10},
    {inAppWorldFamusPack,      2000,     0,   24,   24,    25,     24,     22,      24,    22,   22,        22},
    {inAppSuperWorldFamusPack, 2000,  3000,   24,   24,    25,     24,     22,      26,    22,   22,        22},
};
// clang-format on

} // namespace

const Goods* Goods::find(std::string_view productId) {
    for (const Goods& goods : everything)
        if (goods.productId == productId)
            return &goods;
    return nullptr;
}

void Goods::grant() const {
    economy().add(SET_GET_TOTAL_BOOST_INSTANT_COOK, instCook);
    economy().add(SET_GET_TOTAL_BOOST_NO_BURN, stopBurner);
    economy().add(SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY, noAngry);
    economy().add(SET_GET_TOTAL_BOOST_DOUBLE_COINS, doubleCoins);
    economy().add(SET_GET_TOTAL_SECOND_CHANCE, secondChance);
    economy().add(SET_GET_TOTAL_CANDIES_OF_GAME, candies);
    economy().add(SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER, autoServe);
    economy().add(SET_GET_TOTAL_EXTRA_TIME_SECONDS, increaseTime);
    economy().add(SET_GET_TOTAL_EXTRA_CUSTOMER, addCustomers);
    economy().add(SET_GET_TOTAL_COINS_OF_GAME, coins);
    economy().add(SET_GET_TOTAL_GEMS_OF_GAME, gems);
    if (removesAds)
        economy().setPreffrenceValue(isRemoveAds, 1);
}

} // namespace marvoni
