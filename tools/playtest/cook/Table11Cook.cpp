#include "playtest/cook/Table11Cook.h"

#include "core/GameConstants.h"
#include "engine/Stage.h"
#include "restaurants/table11/SushiPlate.h"

#include <algorithm>
#include <span>

namespace marvoni {
namespace {

constexpr Key rices[] = {table11Rice1, table11Rice2, table11Rice3};

bool isRice(const std::string& key) {
    return std::ranges::find(rices, key) != std::end(rices);
}

/// The rice that a topping's key names, or nothing for any other key.
Key riceUnder(const std::string& key) {
    const auto rice = std::ranges::find_if(rices, [&](Key each) { return key != each && key.ends_with(each); });
    return rice == std::end(rices) ? Key() : *rice;
}

/// Whether toppings, which take the bare rices in this order, would still all land where the recipe has them.
bool toppingsCanLand(const std::vector<std::string>& bareRices, const Ingredients& onPlate, const Recipe& recipe) {
    std::vector<std::string> toTop;
    for (const auto& key : recipe.ingredients)
        if (!riceUnder(key).empty() && std::ranges::count(onPlate, key) == 0)
            toTop.push_back(riceUnder(key));
    const auto next = std::span(bareRices).first(std::min(bareRices.size(), toTop.size()));
    return std::ranges::all_of(next, [&](const auto& rice) { return std::ranges::count(toTop, rice) > 0; });
}

} // namespace

int Table11Cook::priceOf(const Recipe& recipe) const {
    Recipe parts = recipe;
    for (auto& key : parts.ingredients)
        key.resize(key.size() - riceUnder(key).size());
    return Cook::priceOf(parts);
}

std::string Table11Cook::keyOn(const Food& food, const OrderServingScript& dish) const {
    const auto plate = dish.get<SushiPlate>();
    if (!plate)
        return food.nameOfItem;
    if (food.get<SushiTopping>())
        return plate->riceAdded.empty() ? "" : food.nameOfItem + plate->riceAdded.front();
    const auto order = std::ranges::find_if(orders, [&](const Order& each) { return each.dish == plate; });
    if (!isRice(food.nameOfItem) || order == orders.end())
        return food.nameOfItem;

    // Once the plate before it was served, that one would take the rest of this dish's rice.
    if (plate != findFirst<SushiPlate>() && std::ranges::count_if(order->missing, isRice) > 1)
        return "";
    auto bareRices = plate->riceAdded;
    bareRices.push_back(food.nameOfItem);
    return toppingsCanLand(bareRices, plate->orderNames, *order->recipe) ? food.nameOfItem : "";
}

bool Table11Cook::canBecome(const OrderServingScript& dish, const Recipe& recipe) const {
    const auto plate = dish.get<SushiPlate>();
    return Cook::canBecome(dish, recipe) && (!plate || toppingsCanLand(plate->riceAdded, plate->orderNames, recipe));
}

} // namespace marvoni
