/*
 * Lets the cook treat a filling as the thing that starts a golgappa. fillingOf picks the rule: for
 * a filling's key, underWay and starterOf answer from its busy flag and the plates. Other keys
 * fall through to Cook.
 */
#include "playtest/cook/Table8Cook.h"

#include "core/GameEconomy.h"
#include "restaurants/table8/Golgappa.h"
#include "shift/Table.h"
#include "shift/kitchen/PlateManager.h"

#include <algorithm>

namespace marvoni {

int Table8Cook::priceOf(const Recipe& recipe) const {
    // front() needs a recipe with at least one ingredient.
    const bool hasShell = recipe.ingredients.front() == table8GolGappy_Plate;
    return Cook::priceOf(recipe) + (hasShell ? economy().get(PRICE_OF_TABLE_8_GOLGAPY) : 0);
}

bool Table8Cook::isReady(const Food& food) const {
    return !food.get<GolgappaFilling>() && Cook::isReady(food);
}

// The busy flag becomes the count, so one filling has 0 or 1 under way.
int Table8Cook::underWay(const std::string& key) const {
    const auto filling = fillingOf(key);
    return filling ? filling->isBusy : Cook::underWay(key);
}

Ref<Node> Table8Cook::starterOf(const std::string& key) const {
    const auto filling = fillingOf(key);
    if (!filling)
        return Cook::starterOf(key);
    const auto isEmpty = [&](Ref<Plate> plate) { return plate->routeFor(*filling->golGappy) != nullptr; };
    const auto isFilling = [](Ref<Food> food) {
        return food.as<GolgappaFilling>() && food.as<GolgappaFilling>()->isBusy;
    };
    // Golgappas still on their way are counted against the plates that could take this one. With
    // two such plates, one busy filling leaves room, but two do not.
    const bool hasRoom =
        std::ranges::count_if(foods, isFilling) < std::ranges::count_if(table->plateManager->plates, isEmpty);
    return hasRoom && !filling->isBusy && mayTap(filling) ? filling : nullptr;
}

Ref<GolgappaFilling> Table8Cook::fillingOf(const std::string& key) const {
    for (const auto food : foods)
        if (const auto filling = food.as<GolgappaFilling>(); filling && keyOf(*filling) == key)
            return filling;
    return nullptr;
}

} // namespace marvoni
