/*
 * Walks the holders in list order and stops at the first that accepts a product or takes a
 * topping, while upgrades, auto-serve and serving go to every holder. Only the list is kept here;
 * whether a holder is free is its own state.
 */
#include "shift/kitchen/ReadyToServeItemHolderManager.h"

#include "engine/objects/Schema.h"
#include "shift/kitchen/Food.h"
#include "shift/kitchen/ReadyToServeItemHolder.h"
#include "tutorial/Tutorial.h"

namespace marvoni {

void ReadyToServeItemHolderManager::describe(Schema<ReadyToServeItemHolderManager>& schema) {
    schema.link("readyToServeHolder", &ReadyToServeItemHolderManager::readyToServeHolder);
}

bool ReadyToServeItemHolderManager::sendReadyToServeItemOnPosition(Ref<Food> product) {
    for (const auto& holder : readyToServeHolder) {
        if (!holder->accepts(*product))
            continue;
        // Placing reserves the holder at once, so with two suitable free holders the first product
        // goes to the first and the next product to the second.
        holder->placeItemOnPosition(product);
        return true;
    }
    // Unlike a topping without a place, this is not reported to the tutorial; the caller only gets
    // false.
    return false;
}

bool ReadyToServeItemHolderManager::placeItemInHolder(Ref<Food> topping) {
    for (const auto& holder : readyToServeHolder)
        if (holder->takeTopping(topping))
            return true;
    Tutorial::tapFoundNoPlace();
    return false;
}

void ReadyToServeItemHolderManager::upgradeHolders() {
    for (const auto& holder : readyToServeHolder)
        holder->upgradeHolders();
}

void ReadyToServeItemHolderManager::autoServePowerUpisActive() {
    for (const auto& holder : readyToServeHolder)
        holder->autoServePowerUpisActive();
}

void ReadyToServeItemHolderManager::serveItemsInHolder() {
    for (const auto& holder : readyToServeHolder)
        holder->serveItemInHolders();
}

} // namespace marvoni
