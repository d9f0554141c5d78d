/*
 * Hides the raw pot while a copy of it cooks: sendToStove puts the copy on a stove and links it
 * back to the original, and onTap shows the original again once the copy has left.
 */
#include "restaurants/table8/Soup.h"

#include "shift/Table.h"
#include "shift/kitchen/StoveManager.h"
#include "shift/kitchen/UpgradeLook.h"

namespace marvoni {

void GoulashPot::onTap() {
    CookingItem::onTap();
    // It has just left the stove, for a plate or the bin.
    if (goulashSoup && !occupiesStove)
        goulashSoup->show();
}

bool GoulashPot::sendToStove() {
    const auto potful = copy().as<GoulashPot>();
    if (!table->stoveManager->placeItemOnStove(potful)) {
        potful->destroyNow();
        return false;
    }
    potful->goulashSoup = this;
    hide();
    return true;
}

void GoulashPlate::upgradeItems() {
    Plate::upgradeItems();
    showUpgradeLevel(upgradeLevel(row.unlockKey));
}

// The bread is an extra order name, not an item of its own, and is added before the base call
// runs.
void GoulashPlate::scalePlate(Ref<Food> item) {
    if (item->get<GoulashPot>())
        orderNames.push_back(nameOfItem + "Bread");
    Plate::scalePlate(item);
}

} // namespace marvoni
