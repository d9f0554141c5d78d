// The rules by which a family of dishes varies its add-ons. The order of the sets is what numbers the recipes.
#pragma once

#include "catalogue/RecipeBook.h"

namespace marvoni {

using AddOnSets = std::vector<Ingredients>;

/// Every subset, by size and then in the order given: none, a, b, c, ab, ac, bc, abc.
AddOnSets anyOf(const Ingredients& addOns);
/// Each flavour alone, then each flavour with each topping.
AddOnSets flavourThenTopping(const Ingredients& flavours, const Ingredients& toppings);
/// Leaves out the sets that hold more than one of the rivals.
AddOnSets withAtMostOneOf(const Ingredients& rivals, AddOnSets sets);
/// The same sets, each with its keys rearranged into the order in which their icons must stack.
AddOnSets stackedAs(const Ingredients& order, AddOnSets sets);

bool holds(const Ingredients& ingredients, std::string_view key);
Ingredients joined(Ingredients first, const Ingredients& second);

} // namespace marvoni
