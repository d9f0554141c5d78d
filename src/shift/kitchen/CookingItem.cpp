/*
 * Carries an ingredient from raw through cooked to burnt, with two flags deciding what a tap does.
 * The stove drives the change: it dresses the item for the heat, then marks it cooked and, if it
 * stays too long, burnt. The item keeps a link back to its stove in occupiesStove and uses it to
 * free the stove when it leaves for a plate or the bin.
 */
#include "shift/kitchen/CookingItem.h"

#include "engine/effects/Animator.h"
#include "engine/effects/ImageEffects.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "shift/Table.h"
#include "shift/kitchen/PlateManager.h"
#include "shift/kitchen/Stove.h"
#include "shift/kitchen/StoveManager.h"

namespace marvoni {

namespace {
constexpr float scaleOnArrival = 0.7f;
}

void CookingItem::describe(Schema<CookingItem>& schema) {
    schema.field("occupiesStove", &CookingItem::occupiesStove)
        .field("Upgraded0mages", &CookingItem::Upgraded0mages)
        .field("Upgraded1Images", &CookingItem::Upgraded1Images)
        .field("upgraded2Images", &CookingItem::upgraded2Images)
        .state("isCooked", &CookingItem::isCooked)
        .state("isBurnt", &CookingItem::isBurnt);
}

void CookingItem::upgradeItems() {
    Item::upgradeItems();
    // Needs the upgradeNumber that the base call has just set.
    imagesTransforamtion = forLevel(upgradeNumber, Upgraded0mages, Upgraded1Images, upgraded2Images);
}

void CookingItem::onTap() {
    if (isInFlight)
        return;
    if (isCooked) {
        hideHint(HintOff::always);
        table->plateManager->placeCookingItemInPlate(this);
    } else if (isBurnt) {
        if (row.burntTapHidesHint)
            hideHint(HintOff::always);
        // Frees the stove now and not at the end of the flight to the bin, so that another item
        // can go on at once.
        doFreeStove();
        throwAway();
    } else if (isClickable) {
        hideHint(HintOff::onFirstTap);
        sendToStove();
    }
    playClickClip();
}

bool CookingItem::sendToStove() {
    // An item in a holder moves itself; when no stove takes it, it stays where it is.
    if (readyToserveItemHolder)
        return table->stoveManager->placeItemOnStove(this);
    const auto portion = copy().as<CookingItem>();
    if (table->stoveManager->placeItemOnStove(portion))
        return true;
    // No stove took the copy, and nothing else would clear it away.
    portion->destroyNow();
    return false;
}

Ref<Image> CookingItem::cookedImage() const {
    return child(0)->image();
}

void CookingItem::dressForStove() {
    // The image takes taps from now on, but with both stage flags unset and this one off, a tap on
    // cooking food does no more than play the click clip.
    isClickable = false;
    setTakesTaps(true);
    setScale(scaleOnArrival);
    image()->setPictureAtNativeSize(pictureAt(imagesTransforamtion, raw));
    cookedImage()->setPictureAtNativeSize(pictureAt(imagesTransforamtion, cooked));
    cookedImage()->setAlpha(0);
    cookedImage()->show();
    setHeatEffects(true);
}

void CookingItem::becomeCooked() {
    isCooked = true;
    if (const auto animator = get<Animator>())
        animator->play();
}

void CookingItem::becomeBurnt() {
    // Must be cleared, because onTap tests it before isBurnt and would otherwise send burnt food
    // to a plate.
    isCooked = false;
    isBurnt = true;
    cookedImage()->picture = pictureAt(imagesTransforamtion, burnt);
    if (const auto animator = get<Animator>())
        animator->stop();
}

void CookingItem::dressForPlate() {
    setHeatEffects(false);
    showOnly(itemInPlateImage);
    Item::dressForPlate();
}

void CookingItem::doFreeStove() {
    // An item on no stove, or one whose stove was freed before, is left alone; this lets onTap and
    // leavePlace both call it.
    if (!occupiesStove)
        return;
    occupiesStove->doFreeStoves();
    occupiesStove = nullptr;
    if (const auto animator = get<Animator>())
        animator->stop();
}

void CookingItem::leavePlace() {
    // Gives up the stove first and then leaves the rest, such as a holder, to the base class.
    doFreeStove();
    Item::leavePlace();
}

void CookingItem::setHeatEffects(bool on) {
    for (const auto& effect : getAllInChildren<FireEffect>())
        effect->setEnabled(on);
    for (const auto& effect : getAllInChildren<LiquidEffect>())
        effect->setEnabled(on);
}

} // namespace marvoni
