// The truck's 123 ready-made items: a few from each restaurant. Orders and the counter name one by its key ("MG7_A3"),
// its icon goes by its id ("T7_A3").
#pragma once

#include "core/Key.h"

#include <array>

namespace marvoni::MG_GameConstants {

inline constexpr std::array itemsOfRestaurant{6, 7, 9, 8, 10, 9, 8, 8, 9, 10, 10, 13, 9, 7};
inline constexpr Key shiftScene = "MG Table";

/// Restaurants and variants count from 1.
inline std::string keyOf(int restaurant, int variant) {
    return Key("MG") + restaurant + "_A" + std::to_string(variant);
}

inline std::string idOf(int restaurant, int variant) {
    return Key("T") + restaurant + "_A" + std::to_string(variant);
}

} // namespace marvoni::MG_GameConstants
