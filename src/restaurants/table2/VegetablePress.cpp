/*
 * Moves the handle and plays the rattle around the base machine's run. beginWork and endWork each
 * stop the routine in shakingCoroutine before starting their own, so two routines never move the
 * handle at once.
 */
#include "restaurants/table2/VegetablePress.h"

#include "engine/effects/Animator.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "shift/kitchen/UpgradeLook.h"

namespace marvoni {

namespace {
constexpr float frameTime = 0.2f;
constexpr float rattleInterval = 0.3f;
constexpr float rattleVolume = 0.8f;
} // namespace

void VegetablePress::describe(Schema<VegetablePress>& schema) {
    schema.field("handlePress", &VegetablePress::handlePress)
        .field("pressHandleSprite", &VegetablePress::pressHandleSprite)
        .field("vegiAnimation", &VegetablePress::vegiAnimation);
}

void VegetablePress::upgradeItem() {
    AnimatedMaker::upgradeItem();
    showHandle(0);
}

void VegetablePress::beginWork() {
    AnimatedMaker::beginWork();
    shakingCoroutine.stop();
    shakingCoroutine = start(pressButton());
}

void VegetablePress::endWork() {
    AnimatedMaker::endWork();
    shakingCoroutine.stop();
    shakingCoroutine = start(unPressButton());
}

Routine VegetablePress::pressButton() {
    for (int frame = 0; frame < handleFrames(); ++frame) {
        showHandle(frame);
        co_await wait(frameTime);
    }
    vegiAnimation->play();
    // This loop has no end of its own; the rattle goes on until endWork stops the routine.
    for (;;) {
        sounds().saladMixSound(rattleVolume);
        co_await wait(rattleInterval);
    }
}

Routine VegetablePress::unPressButton() {
    vegiAnimation->stop();
    // Starts from the lowest frame even if the run ended while the handle was still on its way
    // down.
    for (int frame = handleFrames() - 1; frame >= 0; --frame) {
        showHandle(frame);
        co_await wait(frameTime);
    }
}

int VegetablePress::handleFrames() const {
    return static_cast<int>(pressHandleSprite.size()) / upgradeLevelCount;
}

void VegetablePress::showHandle(int frame) {
    // With 9 pictures and 3 levels, each level has 3 frames, and level 2 starts at index 6.
    handlePress->picture = pressHandleSprite.at(unlockNumber * handleFrames() + frame);
}

} // namespace marvoni
