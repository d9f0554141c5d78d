/*
 * Shows progress as an image that fills up inside a bubble. Each count starts with showEmpty,
 * whose reset kills what ran before, so two counts never drive the same fill. A work count hides
 * itself at the end; cooking and burning counts stay up until reset.
 */
#include "shift/kitchen/TimerBubble.h"

#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "shift/kitchen/UpgradeLook.h"

namespace marvoni {

void TimerBubble::describe(Schema<TimerBubble>& schema) {
    schema.field("counterImages", &TimerBubble::counterImages)
        .field("counterChildImages", &TimerBubble::counterChildImages)
        .field("counterChild1Images", &TimerBubble::counterChild1Images)
        .field("peakScale", &TimerBubble::peakScale)
        .field("restScale", &TimerBubble::restScale);
}

void TimerBubble::countWork(float seconds) {
    showEmpty(cooking);
    popUp();
    fillTo(fillImage(), 1, seconds).then([this] { scaleTo(this, startScale, lingerTime).then([this] { hide(); }); });
}

void TimerBubble::countCooking(float seconds) {
    showEmpty(cooking);
    // The fill waits for both 0.2-second halves of the pop-up, so a count of 5 seconds is full
    // about 5.4 seconds after the call.
    popUp().then([this, seconds] { fillTo(fillImage(), 1, seconds); });
}

// Returns the fill's tween so that the caller can act on its end.
Tween TimerBubble::countBurning(float seconds) {
    showEmpty(burning);
    return fillTo(fillImage(), 1, seconds);
}

void TimerBubble::reset() {
    killAnimations(fillImage());
    // The bubble's scaling runs apart from the fill, and left alive it would overwrite the scale
    // set next.
    killAnimations(this);
    setScale(startScale);
    hide();
}

Ref<Image> TimerBubble::fillImage() const {
    return child(0)->image();
}

void TimerBubble::showEmpty(Look look) {
    reset();
    image()->picture = pictureAt(counterImages, look);
    fillImage()->picture = pictureAt(counterChildImages, look);
    child(1)->image()->picture = pictureAt(counterChild1Images, look);
    fillImage()->fillAmount = 0;
    moveToFront();
    show();
}

Tween TimerBubble::popUp() {
    return pulse(this, peakScale, 0.2f, restScale, 0.2f);
}

} // namespace marvoni
