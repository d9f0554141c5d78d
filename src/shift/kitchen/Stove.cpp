/*
 * Holds the state of a cooking place and clears, pauses or resumes its cooking by acting on
 * animations. The reset, the pause and the resume all go through animatedParts, so an animation on
 * a part missing from that list would escape all three.
 */
#include "shift/kitchen/Stove.h"

#include "core/AchievmentAndMissionHandler.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "shift/kitchen/CookingItem.h"
#include "shift/kitchen/TimerBubble.h"

namespace marvoni {

void Stove::describe(Schema<Stove>& schema) {
    schema.field("unlockedNumber", &Stove::unlockedNumber)
        .field("timer", &Stove::timer)
        .field("lockOfStove", &Stove::lockOfStove)
        .field("smoke", &Stove::smoke)
        .field("positionOfItem", &Stove::positionOfItem)
        .field("scaleOfItem", &Stove::scaleOfItem)
        .field("isLocked", &Stove::isLocked)
        .field("isFree", &Stove::isFree)
        .state("itemOnStove", &Stove::itemOnStove)
        .state("hasDoneCook", &Stove::hasDoneCook)
        .state("noBurnMode", &Stove::noBurnMode)
        .state("isInstantCook", &Stove::isInstantCook);
}

void Stove::doFreeStoves() {
    // Must run while itemOnStove is still set, since animatedParts reaches the item's parts
    // through it.
    for (const auto& part : animatedParts())
        killAnimations(part);
    timer->reset();
    disableSmoke();
    hasDoneCook = false;
    isFree = true;
    itemOnStove = nullptr;
}

void Stove::disableSmoke() {
    setAllActive(smoke, false);
}

void Stove::stopBurning() {
    // doFreeStoves does not clear this, so it holds for later items too. An item that is still
    // cooking keeps its count, because a reset would cut off its cooking.
    noBurnMode = true;
    // A cooked item is counting towards burning: ending the count ends the burning, and the item stays cooked.
    if (itemOnStove && itemOnStove->isCooked)
        timer->reset();
}

void Stove::foodBurnt() {
    achievements().add(FOOD_ON_FIRE);
}

void Stove::stopGame() {
    for (const auto& part : animatedParts())
        pauseAnimations(part);
}

void Stove::resumeGame() {
    for (const auto& part : animatedParts())
        resumeAnimations(part);
}

// An empty stove gives two parts, and an occupied one gives five: the timer, its fill, the item
// and the item's two images.
std::vector<Ref<Node>> Stove::animatedParts() const {
    if (!itemOnStove)
        return {timer, timer->fillImage()};
    return {timer, timer->fillImage(), itemOnStove, itemOnStove->image(), itemOnStove->cookedImage()};
}

} // namespace marvoni
