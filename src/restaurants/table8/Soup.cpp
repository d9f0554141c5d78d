#include "restaurants/table8/Soup.h"

#include "shift/Table.h"
#include "shift/kitchen/StoveManager.h"
#include "shift/kitchen/UpgradeLook.h"

namespace marvoni {

void SoupPot::onTap() {
    CookingItem::onTap();
    // It has just left the stove, for a plate or the bin.
    if (goulashSoup && !occupiesStove)
        goulashSoup->show();
}

bool SoupPot::sendToStove() {
    const auto potful = copy().as<SoupPot>();
    if (!table->stoveManager->placeItemOnStove(potful)) {
        potful->destroyNow();
        return false;
    }
    potful->goulashSoup = this;
    hide();
    return true;
}

void SoupPlate::upgradeItems() {
    Plate::upgradeItems();
    showUpgradeLevel(upgradeLevel(row.unlockKey));
}

void SoupPlate::scalePlate(Ref<Food> item) {
    if (item->get<SoupPot>())
        orderNames.push_back(nameOfItem + "Bread");
    Plate::scalePlate(item);
}

} // namespace marvoni
