// The fourteen restaurants. Each registers its kitchen and its upgrade cards from a folder of its own.
#pragma once

namespace marvoni {

class Registry;

void registerRestaurants(Registry& registry);

} // namespace marvoni
