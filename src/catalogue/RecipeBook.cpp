/*
 * Builds a restaurant's recipe list and searches it by id or by ingredients. Each family has its
 * own counter, so the order of additions within a family fixes its ids, while families may be
 * mixed freely. Searches return a pointer into the list, which a later add can invalidate.
 */
#include "catalogue/RecipeBook.h"

#include <algorithm>

namespace marvoni {

// This form compares lengths too, and repeats count: {m, m, p} does not match {m, p, p}.
bool CompareList(const Ingredients& a1, const Ingredients& a2) {
    return std::is_permutation(a1.begin(), a1.end(), a2.begin(), a2.end());
}

RecipeBook::RecipeBook(int restaurantNumber, std::string noMatch)
    : restaurantNumber_(restaurantNumber), noMatch_(std::move(noMatch)) {}

void RecipeBook::add(char family, Ingredients ingredients) {
    // A new family's counter starts at zero, so its first variant is 1.
    const int variant = ++familySizes_[family];
    const std::string id = "T" + std::to_string(restaurantNumber_) + "_" + family + std::to_string(variant);
    recipes_.push_back({id, std::move(ingredients)});
}

void RecipeBook::addEach(char family, const Ingredients& first, const std::vector<Ingredients>& addOnSets,
                         const Ingredients& last) {
    for (const Ingredients& addOns : addOnSets) {
        Ingredients ingredients = first;
        ingredients.insert(ingredients.end(), addOns.begin(), addOns.end());
        ingredients.insert(ingredients.end(), last.begin(), last.end());
        add(family, std::move(ingredients));
    }
}

const Recipe* RecipeBook::withId(const std::string& id) const {
    const auto found = std::ranges::find(recipes_, id, &Recipe::id);
    return found == recipes_.end() ? nullptr : &*found;
}

const Recipe* RecipeBook::madeOf(const Ingredients& ingredients) const {
    for (const Recipe& recipe : recipes_)
        if (CompareList(recipe.ingredients, ingredients))
            return &recipe;
    return nullptr;
}

} // namespace marvoni
