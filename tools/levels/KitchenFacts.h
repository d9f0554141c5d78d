// What the level builder learns from a restaurant's own scene and rows, so that a plan need not repeat it.
#pragma once

#include "core/Properties.h"

#include <map>
#include <string>
#include <vector>

namespace marvoni {

class Library;
struct LevelPlan;

struct KitchenFacts {
    /// The table's `unlockItemsbyLevel`, by name.
    std::vector<std::string> unlockable;
    /// By ingredient key.
    std::map<std::string, Property> prices;
    /// By a price's key, what all its upgrades add to it.
    std::map<std::string, int> raises;
};

/// Throws ContentError when the scene is missing or broken.
KitchenFacts readKitchenFacts(Library& library, const LevelPlan& plan);

} // namespace marvoni
