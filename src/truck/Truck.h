// The truck mode: a road of eighty levels on which nothing is cooked, only served.
#pragma once

namespace marvoni {

class Registry;

void registerTruck(Registry& registry);

} // namespace marvoni
