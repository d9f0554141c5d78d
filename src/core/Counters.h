// What the player owns: saved amounts that are added to and taken from through GameEconomy.
#pragma once

#include "core/Properties.h"
#include "core/keys/SavedState.h"

namespace marvoni {

// Holds a key and no starting value: GameEconomy::get reads 0 for a counter that was never saved,
// the cupcake delivery excepted. It is a type apart from Property, so add and subtract accept it,
// and its amounts are read without the upper limit that properties have.
struct Counter {
    Key key;
};

// clang-format off
inline constexpr Counter GET_KEYS{keyValue};
inline constexpr Counter SET_GET_TOTAL_COINS_OF_GAME{totalCoins};
inline constexpr Counter SET_GET_TOTAL_GEMS_OF_GAME{totalGems};
inline constexpr Counter SET_GET_TOTAL_ENERGY_OF_GAME{totalEnergy};
inline constexpr Counter SET_GET_NUMBER_OF_DELIVERY_CUPCAKE{numberOFDeliveryOfCupCakes};
// Until it is saved, this reads as the number in GameEconomy's own deliveryOfCupCakes member, not
// as 0.
inline constexpr Counter SET_GET_DELIVERY_CUPCAKE_OF_GAME{deliveryOfCupCakes};
inline constexpr Counter SET_GET_TOTAL_CUPCAKE_OF_GAME{totalCupCakes};
inline constexpr Counter SET_GET_TOTAL_CANDIES_OF_GAME{totalCandies};
inline constexpr Counter SET_GET_TOTAL_BOOST_NO_BURN{numberOfNoBurnBoosts};
inline constexpr Counter SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER{numberOfAutoServeCustomerBoosts};
inline constexpr Counter SET_GET_TOTAL_BOOST_DOUBLE_COINS{numberOfDoubleCoinsBoosts};
inline constexpr Counter SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY{numberOfCustomerBoosts};
inline constexpr Counter SET_GET_TOTAL_BOOST_INSTANT_COOK{numberOfInstantCookBoosts};
inline constexpr Counter SET_GET_TOTAL_EXTRA_CUSTOMER{numberOfExtraVailableCustomers};
inline constexpr Counter SET_GET_TOTAL_EXTRA_TIME_SECONDS{numberOfExtraVailableTime};
inline constexpr Counter SET_GET_TOTAL_SECOND_CHANCE{numberOfSecondChance};

// The energy clock is set, not added to.
inline constexpr Property SET_GET_TOTAL_MINUTES_OF_GAME_ENERGY{minSavedForEnergy};
// As a Property with no initial value, this reads 0 until it is saved, and also when the saved
// value is outside 0 to 9999.
inline constexpr Property SET_GET_TOTAL_SECONDS_OF_GAME_ENERGY{secSavedForEnergy};
// clang-format on

} // namespace marvoni
