/*
 * Holds what all food shares: being copied, leaving its place, and flying off to a customer or the
 * bin. Leaving gives up the holder, while taking off ends any flight into it, blocks taps and
 * lifts the item above the kitchen.
 */
#include "shift/kitchen/Food.h"

#include "core/GameEconomy.h"
#include "core/SoundManager.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "shift/Table.h"
#include "shift/kitchen/Dustbin.h"
#include "shift/kitchen/ItemManager.h"
#include "shift/kitchen/Maker.h"
#include "shift/kitchen/ReadyToServeItemHolder.h"

namespace marvoni {

void Food::describe(Schema<Food>& schema) {
    schema.field("isClickable", &Food::isClickable)
        .field("readyToserveItemHolder", &Food::readyToserveItemHolder)
        .field("maker", &Food::maker)
        .state("nameOfItem", &Food::nameOfItem)
        .state("isInFlight", &Food::isInFlight);
}

Ref<Food> Food::copy() const {
    const Ref<Food> copy = clone()->get<Food>();
    // Only sparkle that lies inside the copy is destroyed; a reference to something outside it
    // belongs to the original.
    if (copy->unlockParticles && copy->unlockParticles->isWithin(copy))
        copy->unlockParticles->destroyNow();
    // A copy that kept the holder would release the original's place when it leaves.
    copy->readyToserveItemHolder = nullptr;
    copy->HastutorialRun = false;
    copy->setRotation(0);
    return copy;
}

void Food::dressAsMade() {
    show();
    setTakesTaps(true);
}

void Food::dressForPlate() {
    setTakesTaps(false);
}

void Food::leavePlace() {
    if (!readyToserveItemHolder)
        return;
    readyToserveItemHolder->release();
    readyToserveItemHolder = nullptr;
}

void Food::takeOff() {
    // Ends the flight into the holder first, so that two movements do not pull at the item at
    // once.
    if (readyToserveItemHolder)
        readyToserveItemHolder->endFlyIn();
    isInFlight = true;
    setTakesTaps(false);
    liftAboveKitchen();
}

void Food::throwAway() {
    sounds().trashSound();
    table->dustbin->trashItem(this);
    table->setSideTargetStatus(economy().binStatusNumber);
}

void Food::liftAboveKitchen() {
    setParent(table->itemManager);
}

void Food::setTakesTaps(bool takesTaps) {
    image()->takesTaps = takesTaps;
}

void Food::showOnly(const Picture& picture) {
    for (const auto& overlay : children())
        overlay->hide();
    image()->setPictureAtNativeSize(picture);
    // Undoes what earlier stages left behind: a stove, for one, fades an item's own image to 0
    // while it cooks.
    image()->setAlpha(1);
    image()->fillAmount = 1;
}

Routine bounce(Ref<Component> owner, Ref<Node> target, Vec2 squash) {
    struct Step {
        Vec2 scale;
        float seconds;
    };
    // Three ever smaller stretches, 0.34 seconds in all, that end at a scale of 1 whatever the
    // scale was before.
    const Step steps[] = {{squash, 0.1f},  {{1, 1}, 0.1f},     {{1, 1.2f}, 0.05f},
                          {{1, 1}, 0.05f}, {{1, 1.1f}, 0.02f}, {{1, 1}, 0.02f}};
    for (const Step& step : steps)
        co_await owner->scaleTo(target, step.scale, step.seconds);
}

} // namespace marvoni
