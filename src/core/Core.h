// The long-lived services that hold the game's state and make its sound.
#pragma once

namespace marvoni {

class Registry;

/// The start order of services, which must be in place before anything else in their scene is created.
inline constexpr int beforeTheScene = -1000;

void registerCore(Registry& registry);

} // namespace marvoni
