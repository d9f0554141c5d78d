// The map half of the level builder: each map's scenery, level buttons, key gates and gift boxes.
#pragma once

#include "engine/content/Data.h"

#include <map>

namespace marvoni {

/// The levels that one restaurant holds.
struct LevelSpan {
    int first = 0;
    int last = 0;
    bool isEvent = false;
};

struct RoadPrefabs {
    Data road;
    /// Its scroll bar, with a stop for each restaurant.
    Data route;
};

/// The road past the given restaurants. `plan` is content/maps/roads.json and `spans` goes by restaurant number.
RoadPrefabs buildRoad(const Data& plan, const Data& restaurants, const std::map<int, LevelSpan>& spans);

} // namespace marvoni
