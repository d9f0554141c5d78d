// The engine's own component types.
#pragma once

namespace marvoni {

class Registry;

void registerEngine(Registry& registry);

} // namespace marvoni
