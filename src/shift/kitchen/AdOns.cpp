/*
 * Turns a tap into a delivery: the row's isTopping picks the manager that looks for a dish, and
 * its answer decides whether a fresh copy lives.
 */
#include "shift/kitchen/AdOns.h"

#include "core/SoundManager.h"
#include "shift/Table.h"
#include "shift/kitchen/PlateManager.h"
#include "shift/kitchen/ReadyToServeItemHolderManager.h"

namespace marvoni {

void AdOns::onTap() {
    if (!isClickable)
        return;
    hideHint(row.hintOff);
    if (row.addOnTapSound)
        sounds().itemTapSound();
    playClickClip();
    if (readyToserveItemHolder) {
        sendToDish(this);
        return;
    }
    // The copy is made before a dish is known to have room, so a refused one must be destroyed or
    // it would stay behind.
    if (const auto portion = copy(); !sendToDish(portion))
        portion->destroyNow();
}

bool AdOns::sendToDish(Ref<Food> addOn) {
    return row.isTopping ? table->readyToServeItemHolderManager->placeItemInHolder(addOn)
                         : table->plateManager->adAdOn(addOn);
}

void AdOns::dressForPlate() {
    isClickable = false;
    showOnly(itemInPlateImage);
    Item::dressForPlate();
}

} // namespace marvoni
