/*
 * Holds what one visit needs and is reused for the next. Beginning a visit wipes the old state,
 * then sets order and patience; claims are accepted once isWaiting is set, which happens outside
 * these methods. The mood methods join a clip to a voice chosen by isMan.
 */
#include "shift/customers/Figure.h"

#include "core/SoundManager.h"
#include "engine/effects/Animator.h"
#include "engine/objects/Schema.h"

#include <algorithm>

namespace marvoni {

void Figure::describe(Schema<Figure>& schema) {
    schema.field("skeltonAnimation", &Figure::skeltonAnimation)
        .field("walkAnimation", &Figure::walkAnimation)
        .field("idleAnimation", &Figure::idleAnimation)
        .field("happyAnimation", &Figure::happyAnimation)
        .field("angryAnimation", &Figure::angryAnimation)
        .field("isMan", &Figure::isMan)
        .state("orderID", &Figure::orderID)
        .state("totalTime", &Figure::totalTime)
        .state("timeOfCustomer", &Figure::timeOfCustomer)
        .state("targetedNumber", &Figure::targetedNumber)
        .state("rewardOfItems", &Figure::rewardOfItems)
        .state("dishesServed", &Figure::dishesServed)
        .state("isSent", &Figure::isSent)
        .state("isWaiting", &Figure::isWaiting)
        .state("isAngery", &Figure::isAngery)
        .state("isTimeOut", &Figure::isTimeOut)
        .state("noAngryMode", &Figure::noAngryMode)
        .action("removeIdFromList", &Figure::removeIdFromList)
        .action("waitSound", &Figure::waitSound);
}

void Figure::beginVisit(const std::vector<std::string>& orderIDs, int mainTarget) {
    // Must come first: it empties the order and restores the full patience that is divided below.
    resetThing();
    isSent = true;
    targetedNumber = mainTarget;
    orderID = orderIDs;
    // With a totalTime of 60, one dish gives 20 seconds, two give 30, and any other number keeps
    // 60.
    if (orderID.size() == 1)
        timeOfCustomer /= 3;
    else if (orderID.size() == 2)
        timeOfCustomer /= 2;
    show();
    playClip(walkAnimation);
}

std::optional<int> Figure::claimOrder(const std::string& id) {
    // A claimed entry is overwritten, not erased, so the other places keep their numbers. For two
    // equal dishes at 0 and 2, successive claims answer 0, then 2, then nothing.
    const auto entry = std::ranges::find(orderID, id);
    if (!isWaiting || entry == orderID.end())
        return std::nullopt;
    *entry = orderServed;
    return int(entry - orderID.begin());
}

void Figure::removeIdFromList(const std::string& id) {
    // Erasing moves later entries forward, so places answered by claimOrder before this may no
    // longer match.
    if (const auto entry = std::ranges::find(orderID, id); entry != orderID.end())
        orderID.erase(entry);
}

// Leaves isSent, isWaiting and noAngryMode as they are.
void Figure::resetThing() {
    orderID.clear();
    timeOfCustomer = float(totalTime);
    rewardOfItems = dishesServed = 0;
    isTimeOut = isAngery = false;
}

void Figure::playClip(const std::string& clip) {
    skeltonAnimation->keepPlaying(clip);
}

void Figure::turnAngry() {
    playClip(angryAnimation);
    // The clip is renewed on each call, but the sounds wait until resetThing clears the flag.
    if (std::exchange(isAngery, true))
        return;
    angrySound();
    sounds().wrongPickSound();
}

void Figure::happySound() {
    skeltonAnimation->play(happyAnimation);
    isMan ? sounds().maleHappySound() : sounds().femaleHappySound();
}

void Figure::angrySound() {
    playClip(angryAnimation);
    isMan ? sounds().maleAngrySound() : sounds().femaleAngrySound();
}

void Figure::waitSound() {
    playClip(idleAnimation);
    isMan ? sounds().maleWaitingSound() : sounds().femaleWaitingSound();
}

} // namespace marvoni
