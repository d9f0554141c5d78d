// The kitchen's own component types: the food, the devices and their managers.
#pragma once

namespace marvoni {

class Registry;

void registerKitchen(Registry& registry);

} // namespace marvoni
