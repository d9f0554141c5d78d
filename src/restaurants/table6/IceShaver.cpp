#include "restaurants/table6/IceShaver.h"

#include "shift/kitchen/Food.h"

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
    isWorking = false;
}

} // namespace marvoni
