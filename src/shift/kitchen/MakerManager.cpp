/*
 * Passes upgrades and power-ups on to the linked machines, in list order.
 */
#include "shift/kitchen/MakerManager.h"

#include "engine/objects/Schema.h"
#include "shift/kitchen/Maker.h"

namespace marvoni {

void MakerManager::describe(Schema<MakerManager>& schema) {
    schema.link("makers", &MakerManager::makers);
}

void MakerManager::upgradeMakers() {
    for (const auto& maker : makers)
        maker->upgradeItem();
}

// Only sets a flag. Maker::setTime reads it as a run begins, so a run already going keeps its
// time.
void MakerManager::activeInstantMaking() {
    for (const auto& maker : makers)
        maker->instantMaking = true;
}

void MakerManager::autoServePowerUpisActive() {
    for (const auto& maker : makers)
        maker->autoServePowerUpisActive();
}

} // namespace marvoni
