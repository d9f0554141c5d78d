/*
 * Takes chicken through three stages: a tap on the raw one starts a steamer, a tap on the cooked
 * one moves it to a holder, and only from there does it count as ready for a dish.
 */
#include "playtest/cook/Table5Cook.h"

#include "core/GameConstants.h"
#include "restaurants/table5/Chicken.h"
#include "shift/Table.h"
#include "shift/kitchen/ReadyToServeItemHolder.h"
#include "shift/kitchen/ReadyToServeItemHolderManager.h"

#include <algorithm>

namespace marvoni {

Ref<Node> Table5Cook::ownLaterTap() {
    const auto& holders = table->readyToServeItemHolderManager->readyToServeHolder;
    for (const auto food : foods) {
        const auto chicken = food.as<SteamedChicken>();
        // Without a holder that accepts it, the chicken stays in its steamer.
        if (chicken && chicken->assignedSteamer && chicken->isCooked && mayTap(chicken) &&
            std::ranges::any_of(holders, [&](auto holder) { return holder->accepts(*chicken); }))
            return chicken;
    }
    return nullptr;
}

bool Table5Cook::isReady(const Food& food) const {
    // Cooked chicken still in a steamer is left to ownLaterTap.
    return Cook::isReady(food) && (food.nameOfItem != table5Chicken || food.readyToserveItemHolder);
}

int Table5Cook::underWay(const std::string& key) const {
    if (key != table5Chicken)
        return Cook::underWay(key);
    // Steaming and finished chickens both count, but the raw one is stock to start from and would
    // otherwise look like an order already in hand.
    return static_cast<int>(std::ranges::count_if(foods, [](Ref<Food> food) {
        const auto chicken = food.as<SteamedChicken>();
        return chicken && !chicken->isRawChicken;
    }));
}

Ref<Node> Table5Cook::starterOf(const std::string& key) const {
    if (key != table5Chicken)
        return Cook::starterOf(key);
    for (const auto food : foods) {
        const auto board = food.as<SteamedChicken>();
        // At least one steamer must be unlocked and idle.
        if (board && board->isRawChicken && mayTap(board) &&
            std::ranges::any_of(board->steamers, [](auto each) { return !each->isLocked && !each->isWorking; }))
            return board;
    }
    return nullptr;
}

} // namespace marvoni
