// The seven level maps: which levels each shows, and which of them come in a bundle.
#pragma once

#include "core/Key.h"

#include <optional>

namespace marvoni {

struct MapScene {
    Key name;
    bool isEvent;
    int lastLevel;
    /// Its index among the map bundles; none when it is built in.
    std::optional<int> bundle;
};

// clang-format off
inline constexpr MapScene mapScenes[] = {
    {"Level Map From Table 1 to 4", false, 120},
    {"Level Map From Table 6",      false, 240},
    {"Level Map Table 11",          false, 280, 0},
    {"Level Map Table 12",          false, 320, 1},
    {"Level Map Table 13",          false, 360, 2},
    {"Event 1",                     true,  110},
    {"Event 2",                     true,  150, 3},
};
// clang-format on

/// Null for any other scene.
const MapScene* findMap(std::string_view name);
/// The map that holds the last main level completed; null beyond the last map.
const MapScene* mainMapFor(int levelsDone);
const MapScene& eventMapFor(int levelsDone);

} // namespace marvoni
