/*
 * Takes a machine from its start to a delivered batch. A run begins the work, waits for the
 * working time, delivers, and only then ends the work and becomes free for another start. Delivery
 * copies and dresses the products and hands them to the plates or the holders, as the row says;
 * hints follow if the main product found room. The frame-cutting variant wraps the same run and
 * plays its pictures in a second routine beside the wait.
 */
#include "shift/kitchen/BatchMaker.h"

#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "shift/Table.h"
#include "shift/kitchen/Food.h"
#include "shift/kitchen/PlateManager.h"
#include "shift/kitchen/ReadyToServeItemHolder.h"
#include "shift/kitchen/ReadyToServeItemHolderManager.h"

namespace marvoni {

namespace {
constexpr float scaleOfFreshCopy = 0.5f;
constexpr int framesPerCopy = 3;
} // namespace

void BatchMaker::startMaker() {
    if (isWorking || isLocked)
        return;
    beginWork();
    workingTime().then([this] {
        deliverBatch();
        endWork();
        isWorking = false;
    });
}

void BatchMaker::deliverBatch() {
    Ref<Food> firstDelivered;
    for (int copyNumber = 0; copyNumber < copiesToMake; ++copyNumber) {
        // One of each product goes out before a second of any: two products and two copies leave
        // as A, B, A, B, so scarce room is shared between them.
        for (const auto& product : products()) {
            const Ref<Food> copy = makeCopy(product, copyNumber);
            if (!deliver(copy))
                copy->destroyNow();
            else if (product == readyToServeItem && !firstDelivered)
                firstDelivered = copy;
        }
    }
    // The main product found no room, so there is nothing for a hint to point at and no landing to
    // wait for.
    if (!firstDelivered)
        return;
    sendHint(row.hints);
    if (const auto holder = firstDelivered->readyToserveItemHolder)
        holder->onLanding = [maker = Ref<BatchMaker>(this)] {
            // The landing comes later, when the machine may be gone.
            if (maker)
                maker->batchLanded();
        };
    else
        batchLanded();
}

void BatchMaker::batchLanded() {
    sendHint(row.landingHints);
}

Ref<Food> BatchMaker::makeCopy(Ref<Food> product, int copyNumber) {
    const Ref<Food> copy = product->copy();
    copy->dressAsMade();
    copy->setScale(scaleOfFreshCopy);
    return copy;
}

bool BatchMaker::deliver(Ref<Food> copy) {
    if (row.delivers == MakerRow::toPlates)
        return table->plateManager->placeCookingItemInPlate(copy);
    return table->readyToServeItemHolderManager->sendReadyToServeItemOnPosition(copy);
}

void AnimatedMaker::describe(Schema<AnimatedMaker>& schema) {
    schema.action("enableTouch", &AnimatedMaker::enableTouch)
        .action("disableTouch", &AnimatedMaker::disableTouch)
        .action("serveCakeAuto", &AnimatedMaker::serveCakeAuto);
}

void FrameCutMaker::describe(Schema<FrameCutMaker>& schema) {
    schema.field("cake1CuttAnimation", &FrameCutMaker::cake1CuttAnimation)
        .field("cake2CuttAnimation", &FrameCutMaker::cake2CuttAnimation)
        .field("cake3CuttAnimation", &FrameCutMaker::cake3CuttAnimation)
        .state("counterOfCake", &FrameCutMaker::counterOfCake);
}

void FrameCutMaker::beginWork() {
    AnimatedMaker::beginWork();
    cuttingCoroutine = start(cut());
}

void FrameCutMaker::endWork() {
    // Ends the frames with the run, even if their many short waits have added up to slightly more
    // than the working time.
    cuttingCoroutine.stop();
    AnimatedMaker::endWork();
}

Routine FrameCutMaker::cut() {
    const auto& frames = forLevel(unlockNumber, cake1CuttAnimation, cake2CuttAnimation, cake3CuttAnimation);
    const int limmitOfCutting = framesPerCopy * copiesToMake;
    // Spreads the frames evenly over the run: two copies give 6 frames, and a timeToMake of 3 then
    // shows each for half a second.
    for (int shown = 0; shown < limmitOfCutting; ++shown) {
        // Checked before use, so that a counter left at the end of the list by the last run starts
        // again at the first frame.
        if (counterOfCake >= std::ssize(frames))
            counterOfCake = 0;
        image()->picture = frames.at(counterOfCake++);
        co_await wait(static_cast<float>(timeToMake) / limmitOfCutting);
    }
}

} // namespace marvoni
