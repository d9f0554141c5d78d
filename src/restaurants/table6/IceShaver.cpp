/*
 * Runs each batch as one coroutine: shave, show the result in the tray, deliver it.
 */
#include "restaurants/table6/IceShaver.h"

#include "shift/kitchen/CookingItem.h"

namespace marvoni {

namespace {
constexpr float timeInTray = 1;
constexpr float instantTimeInTray = 0.4f;
} // namespace

void IceShaver::startMaker() {
    if (!isWorking && !isLocked)
        start(shave());
}

Routine IceShaver::shave() {
    beginWork();
    co_await workingTime();
    endWork();

    readyToServeItem->show();
    co_await wait(instantMaking ? instantTimeInTray : timeInTray);
    deliverBatch();
    readyToServeItem->hide();
    // Cleared only after the tray is empty, so startMaker turns down a new run while the last
    // batch is still on show.
    isWorking = false;
}

Ref<Food> IceShaver::makeCopy(Ref<Food> product, int copyNumber) {
    const Ref<Food> copy = BatchMaker::makeCopy(product, copyNumber);
    if (const auto portion = copy.as<CookingItem>())
        portion->isCooked = true;
    return copy;
}

} // namespace marvoni
