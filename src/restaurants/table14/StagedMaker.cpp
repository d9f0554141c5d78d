/*
 * Shows a machine's progress by stepping its picture through a list of frames during a run, and
 * puts the first frame back when the run ends. upgradeItem has to come before a run, since both
 * steps read the list it selects.
 */
#include "restaurants/table14/StagedMaker.h"

#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "shift/kitchen/ReadyToServeItems.h"

namespace marvoni {

void StagedMaker::describe(Schema<StagedMaker>& schema) {
    schema.field("upgrade1", &StagedMaker::upgrade1)
        .field("upgrade2", &StagedMaker::upgrade2)
        .field("upgrade3", &StagedMaker::upgrade3);
}

void StagedMaker::upgradeItem() {
    AnimatedMaker::upgradeItem();
    const int productLevel = readyToServeItem.as<ReadyToServeItems>()->unlockNumber;
    upgradeCutting = productLevel == 2 ? upgrade3 : productLevel == 1 ? upgrade2 : upgrade1;
    image()->picture = upgradeCutting.at(0);
}

void StagedMaker::beginWork() {
    AnimatedMaker::beginWork();
    cuttingRoutine = start(cakeCuttAnimation());
}

void StagedMaker::endWork() {
    // Stopped before the picture is reset, so that no later frame replaces the resting one.
    cuttingRoutine.stop();
    image()->picture = upgradeCutting.at(0);
    AnimatedMaker::endWork();
}

Routine StagedMaker::cakeCuttAnimation() {
    for (const Picture& frame : upgradeCutting) {
        image()->picture = frame;
        // The cast makes this a float division: 6 over 4 frames waits 1.5 each time.
        co_await wait(static_cast<float>(timeToMake) / upgradeCutting.size());
    }
}

} // namespace marvoni
