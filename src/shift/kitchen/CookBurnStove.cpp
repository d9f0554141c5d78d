/*
 * Runs an item through cooking and burning on one stove. Accepting an item reads the times, puts
 * it in place and starts one chain of routines, which cooks it, marks it as cooked and then lets
 * it burn. The routines find their item through itemOnStove, and taking the item away frees the
 * stove and so ends the chain. Locks, levels and the level without burning are settled beforehand
 * in upgradeItems.
 */
#include "shift/kitchen/CookBurnStove.h"

#include "core/GameEconomy.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "shift/Table.h"
#include "shift/kitchen/CookingItem.h"
#include "shift/kitchen/TimerBubble.h"

namespace marvoni {

namespace {
enum Smoke { steam, burntSmoke };
}

void CookBurnStove::describe(Schema<CookBurnStove>& schema) {
    schema.field("shownWhenOpen", &CookBurnStove::shownWhenOpen)
        .field("whileCooking", &CookBurnStove::whileCooking)
        .field("whileIdle", &CookBurnStove::whileIdle);
}

void CookBurnStove::upgradeItems() {
    if (row.unlockDisplay)
        DoActiveItems();
    const int level = upgradeLevel(row.unlockKey);
    showUpgradeLevel(level);
    isTutorialLevel = table->levelNumber == row.noBurnLevel;
    // Too low a level or too few wins leaves the lock as it was; the level's look and the no-burn
    // flag are set by then in either case.
    if (level < unlockedNumber || levelsWon() < row.needsProgress)
        return;
    isLocked = false;
    isFree = true;
    if (lockOfStove)
        lockOfStove->hide();
    setAllActive(shownWhenOpen, true);
    show();
}

bool CookBurnStove::accepts(const CookingItem& item) const {
    return isFree && !isLocked && item.isAnyOf(row.takes);
}

void CookBurnStove::getItem(Ref<CookingItem> item) {
    setTimes();
    playStartSounds();
    isFree = false;
    // Must come before the chain starts, since cook takes its item from itemOnStove.
    putOnStove(item);
    startChain(cookThenBurn());
}

void CookBurnStove::doFreeStoves() {
    showCooking(false);
    Stove::doFreeStoves();
}

void CookBurnStove::setTimes() {
    timeOfStoveForCook = isInstantCook ? 0 : economy().get(row.cookTime);
    timeOfStoveForBurn = economy().get(row.burnTime);
}

void CookBurnStove::playTutorial() {
    sendHint(row.hints);
}

void CookBurnStove::playStartSounds() {
    if (!isInstantCook)
        sounds().play(row.workSound);
    for (const SoundEffect effect : row.startSounds)
        sounds().play(effect);
}

void CookBurnStove::putOnStove(Ref<CookingItem> item) {
    // Names the base version on purpose: it lets go of the holder, while the item's own override
    // would also free a stove.
    item->Food::leavePlace();
    itemOnStove = item;
    item->occupiesStove = this;
    item->setParent(positionOfItem);
    item->setLocalPosition({});
    item->dressForStove();
}

Routine CookBurnStove::cook() {
    const Ref<CookingItem> item = itemOnStove;
    showCooking(true);
    // The item swells and settles for 0.2 seconds before the countdown starts, which comes on top
    // of the cooking time.
    co_await scaleTo(item, 1.1f, 0.1f);
    co_await scaleTo(item, scaleOfItem, 0.1f);

    timer->countCooking(timeOfStoveForCook);
    smoke.at(steam)->show();
    smoke.at(burntSmoke)->hide();
    // The raw look gives way late, so that the stove never shows through the food.
    fadeTo(item->cookedImage(), 1, timeOfStoveForCook - 1).ease(Ease::inOutSine);
    // Only this fade is awaited, so it sets the length of cooking: with 5 seconds, the cooked look
    // is opaque after 4 and the raw one gone after 5.
    co_await fadeTo(item->image(), 0, timeOfStoveForCook).ease(Ease::inQuad);

    hasDoneCook = true;
    timer->reset();
    showCooking(false);
    playTutorial();
    sounds().itemCookSound();
}

// What the hand leads a beginner through waits on the stove unburnt, however long the hint takes to read.
Routine CookBurnStove::burn() {
    if (isTutorialLevel || noBurnMode)
        co_return;
    const Ref<CookingItem> item = itemOnStove;
    if (table->isLeadingBeginner)
        co_await waitUntil([this, item] { return !table->isLeadingBeginner || itemOnStove != item; });
    // The wait may have ended because the item left, and burning may have been switched off
    // meanwhile, so both are checked again.
    if (!item || itemOnStove != item || noBurnMode)
        co_return;
    co_await timer->countBurning(timeOfStoveForBurn);
    // The item is not burnt until this has ended, so the player has the burning time and the
    // linger time to take it.
    co_await scaleTo(timer, TimerBubble::startScale, TimerBubble::lingerTime);

    timer->reset();
    if (!itemOnStove)
        co_return;
    smoke.at(steam)->hide();
    smoke.at(burntSmoke)->show();
    itemOnStove->becomeBurnt();
    foodBurnt();
    table->setSideTargetStatus(economy().burnStatusNumber);
}

Routine CookBurnStove::cookThenBurn() {
    co_await cook();
    // Marked before burning starts, so that a tap can send the item to a plate during the whole of
    // the burning time.
    itemOnStove->becomeCooked();
    co_await burn();
}

void CookBurnStove::showCooking(bool cooking) {
    setAllActive(whileCooking, cooking);
    setAllActive(whileIdle, !cooking);
}

} // namespace marvoni
