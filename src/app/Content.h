// Where the game finds its content.
#pragma once

#include <string>
#include <vector>

namespace marvoni {

inline constexpr const char* firstScene = "Main Menu";
inline constexpr const char* fontFile = "common/fonts/Quicksand-Bold.ttf";

/// The directories and zips to mount, in order.
std::vector<std::string> contentSources();

} // namespace marvoni
