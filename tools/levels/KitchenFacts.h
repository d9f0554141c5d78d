// What the level builder learns from a restaurant's own scene and rows, so that a plan need not repeat it.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace marvoni {

class Library;

struct KitchenFacts {
    /// The table's `unlockItemsbyLevel`, by name.
    std::vector<std::string> unlockable;
    /// By ingredient key, before any upgrade.
    std::map<std::string, int> prices;
};

/// Throws ContentError when the scene is missing or broken.
KitchenFacts readKitchenFacts(Library& library, const std::string& scene);

} // namespace marvoni
