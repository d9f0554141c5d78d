// The scenes that are not built in. A scene's place in its list is the index of the bundle that carries it.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace marvoni {

inline constexpr std::array<std::string_view, 10> tableBundleScenes = {
    "Table 6", "Table 7", "Table 8", "Table 9", "Table 10", "Table 11", "Table 12", "Table 13", "MG Table", "Table 14"};

inline constexpr std::array<std::string_view, 4> levelMapBundleScenes = {"Level Map Table 11", "Level Map Table 12",
                                                                         "Level Map Table 13", "Event 2"};

/// Nothing for a restaurant that is built in.
inline std::optional<int> tableBundleOf(std::string_view scene) {
    const auto found = std::ranges::find(tableBundleScenes, scene);
    return found == tableBundleScenes.end() ? std::nullopt : std::optional<int>(found - tableBundleScenes.begin());
}

} // namespace marvoni
