// Every component type of the game, gathered from its layers.
#pragma once

namespace marvoni {

class Registry;

void registerEverything(Registry& registry);
/// A registry of everything, made at the first call.
const Registry& gameComponents();

} // namespace marvoni
