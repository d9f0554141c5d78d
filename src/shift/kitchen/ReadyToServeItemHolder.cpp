/*
 * Keeps one product from the moment it sets off until release. placeItemOnPosition reserves the
 * spot and starts flyIn, which fills itemInHolder only on landing. While the two references differ
 * the product is still in the air, and endFlyIn relies on that to decide whether there is a flight
 * to stop. Landing runs onLanding once, then offers the product to auto-serve.
 */
#include "shift/kitchen/ReadyToServeItemHolder.h"

#include "core/GameEconomy.h"
#include "engine/objects/Schema.h"
#include "shift/kitchen/ReadyToServeItems.h"

namespace marvoni {

void ReadyToServeItemHolder::describe(Schema<ReadyToServeItemHolder>& schema) {
    schema.field("unlockNumber", &ReadyToServeItemHolder::unlockNumber)
        .field("positionOfItem", &ReadyToServeItemHolder::positionOfItem)
        .field("reachingTime", &ReadyToServeItemHolder::reachingTime)
        .field("itemInHolder", &ReadyToServeItemHolder::itemInHolder)
        .state("occupant", &ReadyToServeItemHolder::occupant)
        .state("isFree", &ReadyToServeItemHolder::isFree)
        .state("isLocked", &ReadyToServeItemHolder::isLocked);
}

void ReadyToServeItemHolder::upgradeHolders() {
    const int level = upgradeLevel(row.upgradeKey);
    // Short of either threshold nothing changes. With unlockNumber 2, level 1 returns here, and
    // level 2 opens the holder once enough levels are won.
    if (level < unlockNumber || levelsWon() < row.needsProgress)
        return;
    showUpgradeLevel(row.lookKey.empty() ? level : upgradeLevel(row.lookKey));
    isFree = true;
    isLocked = false;
    show();
}

bool ReadyToServeItemHolder::accepts(const Food& item) const {
    return isFree && !isLocked && item.isAnyOf(row.takes);
}

void ReadyToServeItemHolder::placeItemOnPosition(Ref<Food> item) {
    // Taken before the flight begins, so that accepts refuses a second product while the first is
    // on its way.
    isFree = false;
    occupant = item;
    item->readyToserveItemHolder = this;
    flight = startChain(flyIn(item));
    // A product that is served as it is, such as a drink, is the dish; what goes on a plate is not yet.
    const bool isDish = item.as<ReadyToServeItems>() && !item.as<PlatedProduct>();
    sendHint(row.hints, isDish ? item : nullptr);
}

Routine ReadyToServeItemHolder::flyIn(Ref<Food> item) {
    item->liftAboveKitchen();
    // Not awaited, so the item scales during the first leg. With the default reachingTime of 0.2
    // the two legs take 0.4 seconds in all.
    scaleTo(item, 1, reachingTime);
    co_await moveTo(item, positionOfItem.at(0)->position(), reachingTime);
    co_await moveTo(item, positionOfItem.at(1)->position(), reachingTime);
    item->setParent(this);
    item->setScale(1);
    itemInHolder = item;
    // The callback is cleared before it runs, so it fires once and may itself set a new one.
    if (const auto landed = std::exchange(onLanding, nullptr))
        landed();
    serveItemInHolders();
}

bool ReadyToServeItemHolder::takeTopping(Ref<Food> topping) {
    return occupant && !occupant->isInFlight && occupant->takeTopping(topping);
}

void ReadyToServeItemHolder::endFlyIn() {
    if (!occupant || itemInHolder == occupant)
        return;
    flight.stop();
    killAnimations(occupant);
}

void ReadyToServeItemHolder::release() {
    // Comes first because it needs occupant and itemInHolder as they were to recognise a flight.
    endFlyIn();
    onLanding = nullptr;
    isFree = true;
    occupant = nullptr;
    itemInHolder = nullptr;
}

void ReadyToServeItemHolder::autoServePowerUpisActive() {
    isAutoServeOn = true;
    // occupant is preferred because it also covers a product that has not landed yet.
    if (const auto product = (occupant ? occupant : itemInHolder).as<ReadyToServeItems>())
        product->autoServePowerUpisActive();
}

void ReadyToServeItemHolder::serveItemInHolders() {
    if (const auto product = itemInHolder.as<ReadyToServeItems>(); product && isAutoServeOn)
        product->serveOrderAuto();
}

} // namespace marvoni
