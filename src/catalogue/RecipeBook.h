// One restaurant's dishes: which ingredients make which recipe id.
#pragma once

#include "core/Key.h"

#include <map>
#include <vector>

namespace marvoni {

inline constexpr int restaurantCount = 14;

constexpr bool isRestaurantIndex(int index) {
    return index >= 0 && index < restaurantCount;
}

/// Ingredient keys. Matching ignores their order, but an order bubble stacks its icons in it.
using Ingredients = std::vector<std::string>;

struct Recipe {
    std::string id;
    Ingredients ingredients;
};

/// True when both hold the same keys equally often, in any order.
bool CompareList(const Ingredients& a1, const Ingredients& a2);

class RecipeBook {
public:
    RecipeBook(int restaurantNumber, std::string noMatch);

    /// Adds the family's next variant: the third 'B' of restaurant 2 becomes "T2_B3".
    void add(char family, Ingredients ingredients);
    /// Adds one variant for each set of add-ons, listed between the keys that all of them share.
    void addEach(char family, const Ingredients& first, const std::vector<Ingredients>& addOnSets,
                 const Ingredients& last = {});

    const std::vector<Recipe>& recipes() const { return recipes_; }
    const Recipe* withId(const std::string& id) const;
    const Recipe* madeOf(const Ingredients& ingredients) const;
    /// What a plate that holds no dish is called. It is no recipe's id, so nobody orders it.
    const std::string& noMatch() const { return noMatch_; }

private:
    int restaurantNumber_;
    std::string noMatch_;
    std::vector<Recipe> recipes_;
    std::map<char, int> familySizes_;
};

/// The book of the restaurant with that index, or null.
const RecipeBook* recipeBook(int restaurantIndex);

} // namespace marvoni
