#include "playtest/cook/Table10Cook.h"

#include "catalogue/AddOnSets.h"
#include "core/GameEconomy.h"
#include "restaurants/table10/MeatSalad.h"
#include "restaurants/table10/ShrimpGrill.h"
#include "shift/Table.h"
#include "shift/kitchen/MakerManager.h"

#include <algorithm>

namespace marvoni {

int Table10Cook::priceOf(const Recipe& recipe) const {
    const int egg = economy().get(PRICE_OF_TABLE_10_EGGS) + economy().get(PRICE_OF_TABLE_10_ROTI_SALAD);
    return Cook::priceOf(recipe) + (holds(recipe.ingredients, table10Roti) ? egg : 0);
}

Ref<Node> Table10Cook::ownLaterTap() {
    for (const auto maker : table->makerManager->makers)
        if (const auto grill = maker.as<ShrimpGrill>(); grill && grill->isDoneMaking && mayTap(grill))
            return grill;
    return nullptr;
}

bool Table10Cook::canBecome(const OrderServingScript& dish, const Recipe& recipe) const {
    return !dish.get<SaladPlate>() && Cook::canBecome(dish, recipe);
}

int Table10Cook::underWay(const std::string& key) const {
    return Cook::underWay(key) + (key == table10MeatSalad ? saladPlates(true) : 0);
}

// Vegetables with no salad plate to go to would burn.
Ref<Node> Table10Cook::starterOf(const std::string& key) const {
    if (key == table10MeatSalad && Cook::underWay(key) >= saladPlates(false))
        return nullptr;
    return Cook::starterOf(key);
}

int Table10Cook::saladPlates(bool isTaken) const {
    return static_cast<int>(std::ranges::count_if(dishes, [&](Ref<OrderServingScript> dish) {
        const auto plate = dish.as<SaladPlate>();
        return plate && plate->isMainItemPlaced == isTaken;
    }));
}

} // namespace marvoni
