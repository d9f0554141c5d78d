/*
 * Turns each restaurant's levels.json into a LevelPlan and answers which dishes a level can serve.
 * Short dish names are expanded and checked against the recipe book and the cooking times while
 * reading, so later code can look both up directly. The plans are read once, on the first call of
 * levelPlans, and both lookups at the end share that list.
 */
#include "levels/LevelPlan.h"

#include "platform/Files.h"

#include <algorithm>
#include <fmt/core.h>
#include <set>

namespace marvoni {
namespace {

std::vector<std::string> namesIn(const Data& list) {
    std::vector<std::string> names;
    for (const Data& name : list)
        names.push_back(name.toString());
    return names;
}

// Only the first character of a key counts, so of two keys with the same initial the later one
// wins.
std::map<char, float> byLetter(const Data& figures) {
    std::map<char, float> result;
    for (int index = 0; index < figures.size(); ++index)
        result[figures.keyAt(index).at(0)] = figures[index].toFloat();
    return result;
}

/// Plans write "A2" for "T1_A2".
std::string dishOf(const Data& name, const LevelPlan& plan) {
    const auto id = fmt::format("T{}_{}", plan.restaurant, name.toString());
    if (!plan.book().withId(id))
        throw ContentError("there is no dish " + id);
    // JobDesigner fetches times with at(), so a missing letter is reported here, where the message
    // can name the dish.
    if (!plan.seconds.contains(familyOf(id)))
        throw ContentError("\"seconds\" has no time for " + id);
    return id;
}

std::vector<std::string> dishesIn(const Data& list, const LevelPlan& plan) {
    std::vector<std::string> ids;
    for (const Data& name : list)
        ids.push_back(dishOf(name, plan));
    return ids;
}

} // namespace

// Takes the character after the first underscore, so "T3_B2" gives 'B'. Without an underscore,
// find returns npos, which wraps to 0, and the first character is returned.
char familyOf(const std::string& dish) {
    return dish.at(dish.find('_') + 1);
}

// The pointer leads into this plan's own list and is null on a level that unlocks nothing.
const Unlock* LevelPlan::unlockAt(int level) const {
    const auto found = std::ranges::find(unlocks, level, &Unlock::level);
    return found == unlocks.end() ? nullptr : &*found;
}

std::vector<const Recipe*> LevelPlan::menuAt(int level) const {
    // Ingredients are kept apart by dish letter: one stocked for an A dish does not make a B dish
    // possible.
    std::map<char, std::set<std::string>> atHand;
    const auto stock = [&](const std::vector<std::string>& dishes) {
        for (const auto& dish : dishes)
            for (const auto& ingredient : book().withId(dish)->ingredients)
                atHand[familyOf(dish)].insert(ingredient);
    };
    stock(starts);
    stock(also);
    for (const Unlock& unlock : unlocks) {
        if (unlock.level <= level) {
            stock({unlock.dish});
            stock(unlock.also);
        }
    }

    std::vector<const Recipe*> menu;
    for (const Recipe& recipe : book().recipes()) {
        const auto& keys = atHand[familyOf(recipe.id)];
        // all_of is true for an empty list, so without the first test a recipe with no ingredients
        // would be on every later menu.
        const bool canBeMade = !recipe.ingredients.empty() &&
                               std::ranges::all_of(recipe.ingredients, [&](auto& key) { return keys.contains(key); });
        // The first level offers exactly the starting dishes. If one of them uses a, b and c, a
        // dish of the same letter with only a and b joins from the next level on.
        if (level == first ? std::ranges::count(starts, recipe.id) > 0 : canBeMade)
            menu.push_back(&recipe);
    }
    return menu;
}

LevelPlan readLevelPlan(const Data& data, int restaurant) try {
    // The restaurant number and the seconds must be in place before any dish is read, because
    // dishOf uses both.
    LevelPlan plan{.restaurant = restaurant,
                   .first = data["levels"][0].toInt(),
                   .last = data["levels"][1].toInt(),
                   .isEvent = data.get("event", false).toBool(),
                   .seconds = byLetter(data["seconds"]),
                   .slack = data.get("slack", 1).toFloat(),
                   .crowd = data.get("crowd", 1).toFloat(),
                   .surcharge = byLetter(data.get("surcharge", {}))};
    plan.starts = dishesIn(data["starts"], plan);
    plan.also = dishesIn(data.get("also", {}), plan);
    for (const Data& unlock : data["unlocks"])
        plan.unlocks.push_back({unlock["level"].toInt(), dishOf(unlock["dish"], plan), namesIn(unlock["items"]),
                                dishesIn(unlock.get("also", {}), plan)});
    return plan;
} catch (const ContentError& error) {
    throw ContentError(fmt::format("{}: {}", data.file(), error.what()));
}

const std::vector<LevelPlan>& levelPlans() {
    static const auto plans = [] {
        std::vector<LevelPlan> all;
        // Plans are stored in restaurant order, which lets planOfRestaurant index the list by
        // number minus one.
        for (int restaurant = 1; restaurant <= restaurantCount; ++restaurant) {
            const auto path = fmt::format("restaurants/table{}/levels.json", restaurant);
            all.push_back(
                readLevelPlan(Data::parse(readFile(MARVONI_CONTENT "/" + path).value_or(""), path), restaurant));
        }
        return all;
    }();
    return plans;
}

// Event levels and ordinary ones may share numbers, so the flag decides between them. Both ends of
// a plan's range are included.
const LevelPlan& planOfLevel(bool isEvent, int level) {
    for (const LevelPlan& plan : levelPlans())
        if (plan.isEvent == isEvent && level >= plan.first && level <= plan.last)
            return plan;
    throw std::runtime_error(fmt::format("there is no level {}", level));
}

const LevelPlan& planOfRestaurant(int restaurant) {
    if (!isRestaurantIndex(restaurant - 1))
        throw std::runtime_error(fmt::format("there is no restaurant {}", restaurant));
    return levelPlans()[restaurant - 1];
}

} // namespace marvoni
