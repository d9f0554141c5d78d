/*
 * Decides how a product looks, what it costs and what a tap on it does. While isRawItem is set, a
 * tap starts the machine; dressAsMade clears it, and taps then go to the serving code. A
 * ServedProduct leaves its place and is destroyed when served, whereas a PlatedProduct hands
 * itself to the plate manager and never reports itself ready to serve.
 */
#include "shift/kitchen/ReadyToServeItems.h"

#include "core/GameEconomy.h"
#include "core/SoundManager.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "shift/Table.h"
#include "shift/kitchen/Maker.h"
#include "shift/kitchen/PlateManager.h"

namespace marvoni {

void ReadyToServeItems::describe(Schema<ReadyToServeItems>& schema) {
    schema.field("upgradeImages", &ReadyToServeItems::upgradeImages)
        .field("upgradeTableImages", &ReadyToServeItems::upgradeTableImages)
        .field("plateImages", &ReadyToServeItems::plateImages)
        .field("isRawItem", &ReadyToServeItems::isRawItem);
}

void ReadyToServeItems::upgradeItems() {
    if (row.unlockDisplay)
        DoActiveItems();
    // Read before the pictures, which are all picked by this level.
    unlockNumber = upgradeLevel(row.upgradeKey);
    servingImage = pictureAt(upgradeTableImages, unlockNumber);
    // Without pictures of its own, the template looks like the finished product.
    image()->picture = upgradeImages.empty() ? servingImage : pictureAt(upgradeImages, unlockNumber);
    for (const auto& look : getAllInChildren<UpgradeLook>())
        look->showLevel(unlockNumber);

    nameOfItem = row.ingredient;
    orderNames = {nameOfItem};
    // The carrier goes in front: carrier A and ingredient B give the order names A, B, while
    // nameOfItem stays B.
    if (!row.carrier.empty())
        orderNames.insert(orderNames.begin(), row.carrier);
    priceOfServingItem = economy().get(row.price);
    findId();
}

void ReadyToServeItems::onTap() {
    hideHint(row.hintOff);
    if (!isRawItem) {
        OrderServingScript::onTap();
        return;
    }
    if (row.rawTapSound)
        sounds().itemTapSound();
    playClickClip();
    maker->startByHand();
}

void ReadyToServeItems::dressAsMade() {
    isRawItem = false;
    showOnly(servingImage);
    OrderServingScript::dressAsMade();
}

void ReadyToServeItems::dressForPlate() {
    if (!plateImages.empty())
        showOnly(pictureAt(plateImages, unlockNumber));
    OrderServingScript::dressForPlate();
}

void ReadyToServeItems::autoServePowerUpisActive() {
    isClickable = false;
    OrderServingScript::autoServePowerUpisActive();
}

void ReadyToServeItems::serveOrderAuto() {
    if (isAutoServeOn)
        serveOrder();
}

void ServedProduct::onServingAction() {
    isSentToCustomer = false;
    leavePlace();
    if (row.restartsMaker)
        maker->startMaker();
    // Last, because the restart above still reads the maker from this object.
    destroy();
}

void PlatedProduct::onTap() {
    if (isRawItem) {
        ReadyToServeItems::onTap();
        return;
    }
    // A finished copy that is in no holder ignores taps.
    if (!readyToserveItemHolder)
        return;
    hideHint(row.hintOff);
    // The result is not used: the click clip plays even when no plate has room, and the item then
    // stays where it is.
    table->plateManager->placeCookingItemInPlate(this);
    playClickClip();
}

} // namespace marvoni
