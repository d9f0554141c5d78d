// The places for order icons: one for each ingredient that a restaurant's customers can ask for.
#pragma once

#include "core/Key.h"

#include <span>

namespace marvoni {

struct IconSlot {
    int restaurantIndex;
    Key name;
    Key ingredient;
    /// Some icons stand for two things at once, such as a topping on one kind of rice.
    Key suffix;

    std::string key() const { return ingredient + suffix; }
};

std::span<const IconSlot> iconSlots();

} // namespace marvoni
