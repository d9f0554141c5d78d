/*
 * Generates and reshapes lists of add-on sets. The two reshaping functions take their list by
 * value and return the changed copy, so calls can be nested. None of them moves the sets against
 * each other, because a set's position later becomes a recipe number.
 */
#include "catalogue/AddOnSets.h"

#include <algorithm>

namespace marvoni {

AddOnSets anyOf(const Ingredients& addOns) {
    // Each set grows by every add-on that comes after its last one, so smaller sets come first.
    AddOnSets sets(1);
    // The list grows while it is walked, so the size is read anew and sets are reached by index.
    for (std::size_t i = 0; i < sets.size(); ++i) {
        // The keys must differ: a repeated key would be found at its first place again, and the
        // sets would never stop growing.
        auto next = sets[i].empty() ? addOns.begin() : std::ranges::find(addOns, sets[i].back()) + 1;
        for (; next != addOns.end(); ++next)
            sets.push_back(joined(sets[i], {*next}));
    }
    return sets;
}

AddOnSets flavourThenTopping(const Ingredients& flavours, const Ingredients& toppings) {
    AddOnSets sets;
    for (const std::string& flavour : flavours)
        sets.push_back({flavour});
    for (const std::string& flavour : flavours)
        for (const std::string& topping : toppings)
            sets.push_back({flavour, topping});
    return sets;
}

AddOnSets withAtMostOneOf(const Ingredients& rivals, AddOnSets sets) {
    std::erase_if(sets, [&](const Ingredients& set) {
        return std::ranges::count_if(rivals, [&](const std::string& rival) { return holds(set, rival); }) > 1;
    });
    return sets;
}

AddOnSets stackedAs(const Ingredients& order, AddOnSets sets) {
    // A key's rank is its position in the order; a key missing there goes last.
    for (Ingredients& set : sets)
        std::ranges::sort(set, {}, [&](const std::string& key) { return std::ranges::find(order, key); });
    return sets;
}

bool holds(const Ingredients& ingredients, std::string_view key) {
    return std::ranges::find(ingredients, key) != ingredients.end();
}

Ingredients joined(Ingredients first, const Ingredients& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace marvoni
