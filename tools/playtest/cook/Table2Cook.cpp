/*
 * Keeps the cutting board apart from the cut cucumber, which shares its type but sits in a holder.
 * The board is tapped only to start more, never as food for a dish.
 */
#include "playtest/cook/Table2Cook.h"

#include "restaurants/table2/CucumberBoard.h"

#include <algorithm>

namespace marvoni {

namespace {
bool isBoard(const Food& food) {
    return food.isA("Table2_Salad_Cucumber") && !food.readyToserveItemHolder;
}
} // namespace

bool Table2Cook::isReady(const Food& food) const {
    return !isBoard(food) && Cook::isReady(food);
}

Ref<Node> Table2Cook::starterOf(const std::string& key) const {
    const auto found = std::ranges::find_if(foods, [](Ref<Food> food) { return isBoard(*food); });
    if (found == foods.end() || keyOf(**found) != key)
        return Cook::starterOf(key);
    const auto board = found->as<CucumberBoard>();
    // Cutting starts again only once no cucumber is under way.
    const bool isTrayEmpty = underWay(key) == 0;
    return isTrayEmpty && !board->isWorking && mayTap(board) ? board : nullptr;
}

} // namespace marvoni
