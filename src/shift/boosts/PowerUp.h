// The five power-ups, each good for one shift.
#pragma once

#include "core/Counters.h"

#include <array>

namespace marvoni {

struct PowerUp {
    /// The order in which they are listed and started.
    enum Index { happyCustomers, noBurning, instantCooking, doubleCoins, autoServe };

    const char* buttonType;
    /// Purchases count them in another order.
    int boostNumber;
    Counter owned;
    /// 1 while it is chosen for the coming shift.
    Key selectedKey;
    /// 1 once the hand has introduced it.
    Key firstUseKey;
    int lockedUpToLevel;
};

// clang-format off
inline constexpr std::array<PowerUp, 5> powerUps{{
    {"NoAngryCustomerBoost",   3, SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY,   noAngryCustomer,    noAngryCustomerBoostFirstUse, 13},
    {"SaveBurnBoost",          2, SET_GET_TOTAL_BOOST_NO_BURN,             noBurnStove,        noBurnBoostFirstUse,          10},
    {"InstantCookBoost",       1, SET_GET_TOTAL_BOOST_INSTANT_COOK,        instantCooking,     instantCookBoostFirstUse,      8},
    {"DoubleCoinsBoost",       4, SET_GET_TOTAL_BOOST_DOUBLE_COINS,        doubleCoins,        doubleCoinsBoostFirstUse,     16},
    {"AutoServeCustomerBoost", 5, SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER, autoServeCustomers, autoServeBoostFirstUse,       18},
}};
// clang-format on

} // namespace marvoni
