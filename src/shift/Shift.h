// Every component type of a shift, on both sides of the counter, and of the screens that the whole game shares.
#pragma once

namespace marvoni {

class Registry;

void registerShift(Registry& registry);

} // namespace marvoni
