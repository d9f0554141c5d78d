/*
 * Takes a stove through two cookings, told apart by two flags. The first item let in is the base,
 * whose cooking ends in `cookBase` without burning. Only then is an add-on accepted, joined to the
 * item on the stove and cooked on to burning. Freeing the stove clears both flags for the next
 * base.
 */
#include "shift/kitchen/TwoPhaseStove.h"

#include "engine/objects/Schema.h"
#include "shift/kitchen/CookingItem.h"

namespace marvoni {

void TwoPhaseStove::describe(Schema<TwoPhaseStove>& schema) {
    schema.state("isMixtureAdded", &TwoPhaseStove::isMixtureAdded)
        .state("isMixtureCooked", &TwoPhaseStove::isMixtureCooked);
}

bool TwoPhaseStove::accepts(const CookingItem& item) const {
    if (item.isAnyOf(addOns))
        return canAdOnAdded();
    return !isMixtureAdded && CookBurnStove::accepts(item);
}

void TwoPhaseStove::getItem(Ref<CookingItem> item) {
    setTimes();
    if (isMixtureAdded) {
        startChain(addAdonInSoup(item));
        return;
    }
    // It stays free, which is what lets the add-on in later.
    playStartSounds();
    isMixtureAdded = true;
    putOnStove(item);
    startChain(cookBase());
}

Routine TwoPhaseStove::cookBase() {
    co_await cook();
    isMixtureCooked = true;
}

Routine TwoPhaseStove::addAdonInSoup(Ref<CookingItem> addOn) {
    sounds().play(addOnSound);
    // Closes the stove to a second add-on, since `canAdOnAdded` needs it free.
    isFree = false;
    addOn->leavePlace();
    addOn->isClickable = false;
    addOn->setTakesTaps(false);
    itemOnStove->priceOfItem += addOn->price();
    itemOnStove->imagesTransforamtion.at(CookingItem::burnt) = addOn->imagesTransforamtion.at(CookingItem::burnt);
    co_await join(addOn);
    co_await cookThenBurn();
}

void TwoPhaseStove::doFreeStoves() {
    isMixtureAdded = false;
    isMixtureCooked = false;
    CookBurnStove::doFreeStoves();
}

} // namespace marvoni
