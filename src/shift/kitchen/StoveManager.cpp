/*
 * Offers a raw item to the stoves in list order until one accepts it, and passes upgrades,
 * power-ups, pause and resume to every stove, whether it is occupied or not.
 */
#include "shift/kitchen/StoveManager.h"

#include "core/SoundManager.h"
#include "engine/objects/Schema.h"
#include "shift/kitchen/CookingItem.h"
#include "shift/kitchen/Stove.h"
#include "tutorial/Tutorial.h"

namespace marvoni {

void StoveManager::describe(Schema<StoveManager>& schema) {
    schema.link("stoves", &StoveManager::stoves);
}

bool StoveManager::placeItemOnStove(Ref<CookingItem> item) {
    for (const auto& stove : stoves) {
        if (!stove->accepts(*item))
            continue;
        // Sounds only once a stove has accepted the item; when none does, the tutorial is told
        // instead.
        sounds().itemTapSound();
        stove->getItem(item);
        return true;
    }
    Tutorial::tapFoundNoPlace();
    return false;
}

void StoveManager::upgradeStoves() {
    for (const auto& stove : stoves)
        stove->upgradeItems();
}

void StoveManager::noBurntPowerUp() {
    for (const auto& stove : stoves)
        stove->stopBurning();
}

void StoveManager::activeInstantCooking() {
    // Only a flag is set here, so what it does to an item already cooking is up to the stove.
    for (const auto& stove : stoves)
        stove->isInstantCook = true;
}

void StoveManager::stopGame() {
    for (const auto& stove : stoves)
        stove->stopGame();
}

void StoveManager::resumeGame() {
    for (const auto& stove : stoves)
        stove->resumeGame();
}

} // namespace marvoni
