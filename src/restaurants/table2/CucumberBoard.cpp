/*
 * A tap starts a routine that steps the board through the frames for its level, then lays three
 * copies of the board in the tray. Board and slices share onTap and are told apart by
 * readyToserveItemHolder, which is set once a slice has its place. The isWorking flag keeps a
 * second tap from starting another cut over a running one.
 */
#include "restaurants/table2/CucumberBoard.h"

#include "core/SoundManager.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "shift/Table.h"
#include "shift/kitchen/ReadyToServeItemHolderManager.h"
#include "shift/kitchen/UpgradeLook.h"

namespace marvoni {

namespace {
constexpr float frameTime = 0.5f;
constexpr int slicesPerCucumber = 3;
} // namespace

void CucumberBoard::describe(Schema<CucumberBoard>& schema) {
    schema.field("cucumberPlate", &CucumberBoard::cucumberPlate)
        .field("inTray", &CucumberBoard::inTray)
        .field("animationOfCutting", &CucumberBoard::animationOfCutting)
        .state("isWorking", &CucumberBoard::isWorking);
}

void CucumberBoard::upgradeItems() {
    cucumberPlate->DoActiveItems();
    DishAddOn::upgradeItems();
}

void CucumberBoard::onTap() {
    if (readyToserveItemHolder) {
        DishAddOn::onTap();
        return;
    }
    hideHint(HintOff::always);
    if (isWorking)
        return;
    playClickClip();
    start(cuttCucumber());
}

Routine CucumberBoard::cuttCucumber() {
    isWorking = true;
    // With 12 pictures and 3 levels a cut has 4 frames, and level 1 reads indices 4 to 7.
    const int frames = static_cast<int>(animationOfCutting.size()) / upgradeLevelCount;
    for (int frame = 0; frame < frames; ++frame) {
        image()->picture = animationOfCutting.at(upgradeNumber * frames + frame);
        co_await wait(instantCookActive ? 0 : frameTime);
    }
    image()->picture = pictureAt(itemUpgradeRaw, upgradeNumber);
    isWorking = false;

    for (int slice = 0; slice < slicesPerCucumber; ++slice)
        laySlice();
    // The exchange returns the old value, so the hints go out only after this board's first cut.
    if (!std::exchange(isCalled, true))
        sendHint({{23, "T2_A2"}, {25, "T2_A3"}});
}

void CucumberBoard::laySlice() {
    const Ref<Food> slice = copy();
    slice->image()->setPictureAtNativeSize(pictureAt(inTray, upgradeNumber));
    // A slice that finds no place is destroyed, so no loose copy stays behind.
    if (table->readyToServeItemHolderManager->sendReadyToServeItemOnPosition(slice))
        sounds().itemTapSound();
    else
        slice->destroyNow();
}

} // namespace marvoni
