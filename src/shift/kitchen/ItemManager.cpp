/*
 * Passes each call on to the linked items in list order. An empty list does nothing, and the items
 * themselves do the work.
 */
#include "shift/kitchen/ItemManager.h"

#include "engine/objects/Schema.h"
#include "shift/kitchen/Item.h"

namespace marvoni {

void ItemManager::describe(Schema<ItemManager>& schema) {
    schema.link("items", &ItemManager::items);
}

void ItemManager::upgradeItems() {
    for (const auto& item : items)
        item->upgradeItems();
}

void ItemManager::activeInstantCooking() {
    for (const auto& item : items)
        item->activeInstantCooking();
}

} // namespace marvoni
