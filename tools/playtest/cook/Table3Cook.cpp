/*
 * Balances plain broth, flavoured soups and free bowls. ownLaterTap puts on broth for flavours
 * that are still lacking, and shouldFeed decides when a flavour may go in; both rely on inPots,
 * which tells the pots apart by their current name.
 */
#include "playtest/cook/Table3Cook.h"

#include "core/GameConstants.h"
#include "shift/kitchen/CookingItem.h"
#include "shift/kitchen/Plate.h"

#include <algorithm>

namespace marvoni {

namespace {
constexpr Key flavours[] = {table3Chicken, table3Corn, table3Tomato};
}

int Table3Cook::priceOf(const Recipe& recipe) const {
    // The bowl comes first in a soup's recipe, so the list must not be empty.
    const bool isSoup = recipe.ingredients.front() == table3SoupPlate;
    return Cook::priceOf(recipe) + (isSoup ? Cook::priceOf({.ingredients = {table3Soup}}) : 0);
}

// Broth can wait for ever, but a finished soup burns unless a bowl is free for it.
bool Table3Cook::shouldFeed(const CookingItem& addOn) const {
    const auto freeBowls = std::ranges::count_if(
        dishes, [](auto dish) { return dish->isA("Table3_SoupPlate") && dish->orderNames.empty(); });
    int soups = 0;
    for (const Key flavour : flavours)
        soups += inPots(flavour);
    // Each flavoured pot has a claim on a bowl: with two soups in pots and two bowls free, 2 < 2
    // holds the next flavour back.
    return soups < freeBowls && inPots(keyOf(addOn)) < wanted(keyOf(addOn));
}

Ref<Node> Table3Cook::ownLaterTap() {
    // Plain broths already in pots count against the need: two orders lacking chicken, one chicken
    // pot and one broth give -1 + 1 = 0, so nothing is started. The max stops a surplus of one
    // flavour from hiding the lack of another.
    int notStarted = -inPots(table3Soup);
    for (const Key flavour : flavours)
        notStarted += std::max(0, wanted(flavour) - inPots(flavour));
    if (notStarted <= 0)
        return nullptr;
    for (const auto food : foodsOf("Table3_Soup")) {
        const auto broth = food.as<CookingItem>();
        if (!broth->occupiesStove && stoveFor(*broth) && mayTap(broth))
            return broth;
    }
    return nullptr;
}

int Table3Cook::inPots(const std::string& key) const {
    return static_cast<int>(std::ranges::count_if(foodsOf("Table3_Soup"), [&](Ref<Food> food) {
        const auto soup = food.as<CookingItem>();
        return soup->occupiesStove && !soup->isBurnt && soup->nameOfItem == key;
    }));
}

} // namespace marvoni
