/*
 * Adapts the shared rules to salads that are parked on salad plates until a dish takes them.
 * Throwing a parked salad away spans two calls: ownLaterTap picks it and remembers it in binning,
 * and the next ownFirstTap taps it again before any other rule can step in.
 */
#include "playtest/cook/Table10Cook.h"

#include "catalogue/AddOnSets.h"
#include "core/GameEconomy.h"
#include "playtest/Player.h"
#include "restaurants/table10/MeatSalad.h"
#include "restaurants/table10/RotiStove.h"
#include "restaurants/table10/ShrimpGrill.h"
#include "shift/Table.h"
#include "shift/kitchen/MakerManager.h"
#include "shift/kitchen/PlateManager.h"
#include "shift/kitchen/StoveManager.h"

#include <algorithm>

namespace marvoni {

int Table10Cook::priceOf(const Recipe& recipe) const {
    const int egg = economy().get(PRICE_OF_TABLE_10_EGGS) + economy().get(PRICE_OF_TABLE_10_ROTI_SALAD);
    return Cook::priceOf(recipe) + (holds(recipe.ingredients, table10Roti) ? egg : 0);
}

Ref<Node> Table10Cook::ownFirstTap() {
    // Emptying binning at once means a salad gets one second tap at most. Player::canTap is asked
    // because mayTap refuses whatever was tapped a moment ago.
    const auto salad = std::exchange(binning, nullptr);
    return salad && salad.as<MeatSalad>()->isInSaladPlate() && Player::canTap(salad) ? salad : nullptr;
}

Ref<Node> Table10Cook::ownLaterTap() {
    for (const auto maker : table->makerManager->makers)
        if (const auto grill = maker.as<ShrimpGrill>(); grill && grill->isDoneMaking && mayTap(grill))
            return grill;
    return binning = saladInTheWay();
}

// Cooked salads that cannot burn and have no salad plate to go to hold every meat stove, so the meat that the waiting
// salads need could never be cooked: one of them is thrown away.
Ref<Node> Table10Cook::saladInTheWay() const {
    // An empty salad plate will take a cooked salad and so free its stove without any waste.
    if (wanted(table10Meat) == 0 || saladPlates(false) > 0)
        return nullptr;
    // One unlocked meat stove that is empty, or holds anything but a cooked salad, is enough to
    // keep the salads.
    for (const auto stove : table->stoveManager->stoves) {
        const auto salad = stove->itemOnStove.as<MeatSalad>();
        if (!stove->isLocked && !stove.as<RotiStove>() && !(salad && salad->isCooked))
            return nullptr;
    }
    for (const auto dish : dishes)
        for (const auto salad :
             dish.as<SaladPlate>() ? dish->getAllInChildren<MeatSalad>() : std::vector<Ref<MeatSalad>>())
            if (salad->isInSaladPlate() && !table->plateManager->plateFor(*salad) && mayTap(salad))
                return salad;
    return nullptr;
}

bool Table10Cook::canBecome(const OrderServingScript& dish, const Recipe& recipe) const {
    // Salad plates are among the dishes too, but no order may be matched to one.
    return !dish.get<SaladPlate>() && Cook::canBecome(dish, recipe);
}

int Table10Cook::underWay(const std::string& key) const {
    // A parked salad has left its stove but still counts, or another would be started for the same
    // order.
    return Cook::underWay(key) + (key == table10MeatSalad ? saladPlates(true) : 0);
}

// Vegetables with no salad plate to go to would burn.
Ref<Node> Table10Cook::starterOf(const std::string& key) const {
    // The base count leaves out parked salads, whose plates are not free anyway. With one parked,
    // one cooking and one plate empty, 1 >= 1 starts nothing; with none cooking, 0 >= 1 fails and
    // the shared rule decides.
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
