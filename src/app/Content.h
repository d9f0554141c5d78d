// Where the game finds its content.
#pragma once

#include <string>

namespace marvoni {

inline constexpr const char* firstScene = "Main Menu";
inline constexpr const char* iconFile = "common/art/app_icon.svg";
inline constexpr const char* fontFile = "common/fonts/Quicksand-Bold.ttf";

/// All that the game mounts at its start. The rest comes in bundles.
std::string builtInPack();

} // namespace marvoni
