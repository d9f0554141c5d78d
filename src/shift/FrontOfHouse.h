// Everything of a shift on the customers' side of the counter, and the screens that the whole game shares.
#pragma once

namespace marvoni {

class Registry;

void registerFrontOfHouse(Registry& registry);

} // namespace marvoni
