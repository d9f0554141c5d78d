// A restaurant's level plan, content/restaurants/tableN/levels.json: what is on the menu, what unlocks when, and how
// long its kitchen takes. docs/content.md describes the file.
#pragma once

#include "catalogue/RecipeBook.h"
#include "engine/content/Data.h"

namespace marvoni {

struct Unlock {
    int level = 0;
    /// The first customer's only order.
    std::string dish;
    /// The names of the objects that appear.
    std::vector<std::string> items;
    /// Further dishes whose ingredients are at hand from this level on.
    std::vector<std::string> also;
};

struct LevelPlan {
    int restaurant = 0;
    int first = 0;
    int last = 0;
    bool isEvent = false;
    /// The dishes of the first level, and others that need no unlocking from the second on.
    std::vector<std::string> starts;
    std::vector<std::string> also;
    std::vector<Unlock> unlocks;
    /// By dish letter: how long one takes from cold in the kitchen as it starts out.
    std::map<char, float> seconds;
    /// Above 1 for more patience and longer clocks than those times suggest.
    float slack = 1;
    /// Above 1 for more customers, where it takes longer shifts to pay for the upgrades.
    float crowd = 1;
    /// By dish letter: what is paid for something that no recipe lists.
    std::map<char, float> surcharge;

    std::string sceneName() const { return "Table " + std::to_string(restaurant); }
    std::string upgradeWindow() const {
        return "/restaurants/table" + std::to_string(restaurant) + "/prefabs/upgrade_window";
    }
    const RecipeBook& book() const { return *recipeBook(restaurant - 1); }
    const Unlock* unlockAt(int level) const;
    /// Every dish that can be made on that level.
    std::vector<const Recipe*> menuAt(int level) const;
};

/// The letter of "T3_B2".
char familyOf(const std::string& dish);

/// Throws ContentError.
LevelPlan readLevelPlan(const Data& plan, int restaurant);
/// All fourteen, in order, from the source tree.
const std::vector<LevelPlan>& levelPlans();
/// Throws std::runtime_error when no restaurant holds that level.
const LevelPlan& planOfLevel(bool isEvent, int level);
const LevelPlan& planOfRestaurant(int restaurant);

} // namespace marvoni
