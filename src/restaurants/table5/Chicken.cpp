/*
 * The chicken on the board works as a template: a tap on it hangs a copy in the first free
 * steamer, and from then on steamer and copy point at each other. The steamer's fades turn the
 * copy from raw to cooked, and the end of the longer one sets isCooked, which the next tap needs.
 * Once a holder has taken the chicken, both pointers are cleared and the steamer can start again.
 */
#include "restaurants/table5/Chicken.h"

#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "shift/Table.h"
#include "shift/kitchen/PlateManager.h"
#include "shift/kitchen/ReadyToServeItemHolderManager.h"

namespace marvoni {

void SteamedChicken::describe(Schema<SteamedChicken>& schema) {
    schema.link("steamers", &SteamedChicken::steamers)
        .field("unCookedSprite", &SteamedChicken::unCookedSprite)
        .field("cookedSprites", &SteamedChicken::cookedSprites)
        .field("cookedImage", &SteamedChicken::cookedImage)
        .state("isRawChicken", &SteamedChicken::isRawChicken)
        .state("isCooked", &SteamedChicken::isCooked);
}

void SteamedChicken::onTap() {
    if (isRawChicken)
        hangChickenInSteamer();
    else if (assignedSteamer && isCooked)
        SendCookedChickenToPlate();
    else if (readyToserveItemHolder && table->plateManager->plateFor(*this))
        AdOns::onTap();
}

void SteamedChicken::hangChickenInSteamer() {
    hideHint(HintOff::always);
    playClickClip();
    for (const auto& steamer : steamers) {
        if (steamer->isLocked || steamer->isWorking)
            continue;
        const auto piece = copy().as<SteamedChicken>();
        // Without this a tap on the copy would hang yet another one.
        piece->isRawChicken = false;
        piece->image()->picture = pictureAt(unCookedSprite, upgradeNumber);
        piece->cookedImage->picture = pictureAt(cookedSprites, upgradeNumber);
        piece->cookedImage->show();
        steamer->startSteamer(piece);
        return;
    }
}

void SteamedChicken::SendCookedChickenToPlate() {
    // On a refusal the chicken stays in its steamer with both pointers intact, so a later tap can
    // try again.
    if (!table->readyToServeItemHolderManager->sendReadyToServeItemOnPosition(this))
        return;
    showOnly(pictureAt(cookedSprites, upgradeNumber));
    std::exchange(assignedSteamer, nullptr)->freeSteamer();
}

void ChickenSteamer::describe(Schema<ChickenSteamer>& schema) {
    schema.field("lockOfSteamer", &ChickenSteamer::lockOfSteamer)
        .field("positionOfItem", &ChickenSteamer::positionOfItem)
        .state("chicken", &ChickenSteamer::chicken);
}

void ChickenSteamer::upgradeItem() {
    // A steamer with unlockNumber 2 stays locked at level 1 and opens at level 2.
    isLocked = upgradeLevel(row.upgradeKey) < unlockNumber;
    lockOfSteamer->setActive(isLocked);
    if (!isLocked)
        image()->picture = pictureAt(upgradeImage, unlockNumber);
}

void ChickenSteamer::startSteamer(Ref<SteamedChicken> raw) {
    chicken = raw;
    chicken->assignedSteamer = this;
    chicken->setParent(positionOfItem);
    chicken->setLocalPosition({});
    beginWork();
    // With timeToMake at 5, the raw look is gone at 4 and the cooked one is full at 5.
    fadeTo(chicken->image(), 0, timeToMake - 1).ease(Ease::inQuad);
    fadeTo(chicken->cookedImage, 1, timeToMake).ease(Ease::outQuad).then([this] {
        endWork();
        sendHint(row.hints);
        chicken->isCooked = true;
    });
}

void ChickenSteamer::freeSteamer() {
    chicken = nullptr;
    isWorking = false;
}

} // namespace marvoni
