/*
 * Takes a batch of shrimps from raw to tray, one batch at a time. `startMaker` lays the copies out
 * and starts the timer, whose end sets `isDoneMaking`; `onTap` acts only after that, and
 * `freeMaker` then readies the grill for the next batch.
 */
#include "restaurants/table10/ShrimpGrill.h"

#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "shift/Table.h"
#include "shift/kitchen/Food.h"
#include "shift/kitchen/ReadyToServeItemHolderManager.h"

namespace marvoni {

void ShrimpGrill::describe(Schema<ShrimpGrill>& schema) {
    schema.field("positionOfShrimps", &ShrimpGrill::positionOfShrimps)
        .state("readytoServeItemClone", &ShrimpGrill::readytoServeItemClone)
        .state("isDoneMaking", &ShrimpGrill::isDoneMaking);
}

void ShrimpGrill::startMaker() {
    if (isWorking || isLocked)
        return;
    beginWork();
    // A batch of 3 uses places 0, 1 and 2. `at` throws when a portion has no place.
    for (int i = 0; i < copiesToMake; ++i)
        layOnGrill(positionOfShrimps.at(i));
    workingTime().then([this] {
        sendHint(row.hints);
        isDoneMaking = true;
        endWork();
    });
}

// A portion's own image is the raw look, and its first child the cooked.
void ShrimpGrill::layOnGrill(Vec2 place) {
    const Ref<Food> portion = readyToServeItem->copy();
    portion->setLocalPosition(place);
    portion->moveToBack();
    portion->show();
    // Both fades take equally long, so the raw look is gone just as the cooked one is full.
    fadeTo(portion->image(), 0, timeToMake);
    fadeTo(portion->child(0)->image(), 1, timeToMake);
    readytoServeItemClone.push_back(portion);
}

void ShrimpGrill::onTap() {
    if (!isDoneMaking || !isClickable)
        return;
    for (const auto& portion : readytoServeItemClone) {
        portion->dressAsMade();
        portion->isClickable = true;
        if (!table->readyToServeItemHolderManager->sendReadyToServeItemOnPosition(portion))
            portion->destroyNow();
    }
    freeMaker();
}

void ShrimpGrill::freeMaker() {
    // Without this, the tap on the next batch would send these portions again.
    readytoServeItemClone.clear();
    isWorking = false;
    isDoneMaking = false;
}

} // namespace marvoni
