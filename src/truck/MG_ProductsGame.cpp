/*
 * Builds the truck's list of items once for the shared instance and answers lookups from it. An
 * order's key goes through getIngridientsList to become an id, which getSprite turns into the
 * icon.
 */
#include "truck/MG_ProductsGame.h"

#include "engine/objects/Schema.h"
#include "truck/MG_GameConstants.h"

#include <algorithm>

namespace marvoni {

void MG_ProductsGame::describe(Schema<MG_ProductsGame>& schema) {
    schema.field("mgSpriteList", &MG_ProductsGame::mgSpriteList);
}

void MG_ProductsGame::onCreate() {
    if (becomeInstance(instance))
        loadTableStuff();
}

void MG_ProductsGame::loadTableStuff() {
    using namespace MG_GameConstants;
    items.clear();
    // The number of items so far is also the index of the next icon. Restaurant 1 takes icons 0 to
    // 5, so "MG2_A1" gets icon 6; a list with too few icons makes at() throw.
    for (int restaurant = 1; restaurant <= std::ssize(itemsOfRestaurant); ++restaurant)
        for (int variant = 1; variant <= itemsOfRestaurant[restaurant - 1]; ++variant)
            items.push_back({keyOf(restaurant, variant), idOf(restaurant, variant), mgSpriteList.at(items.size())});
}

std::optional<std::string> MG_ProductsGame::getIngridientsList(const std::string& idOfString) const {
    const auto item = std::ranges::find(items, idOfString, &Item::key);
    return item == items.end() ? std::nullopt : std::optional(item->id);
}

Picture MG_ProductsGame::getSprite(const std::string& spriteName) const {
    const auto item = std::ranges::find(items, spriteName, &Item::id);
    return item == items.end() ? Picture() : item->icon;
}

} // namespace marvoni
