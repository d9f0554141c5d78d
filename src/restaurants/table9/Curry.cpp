/*
 * Runs the curry from the worktop to a dish: a tap on the uncooked curry hands a copy to the idle
 * maker, which fades in the cooked look and then makes that copy tappable, and a tap on the copy
 * sends it to a dish. One onTap serves both, told apart by isCooked.
 */
#include "restaurants/table9/Curry.h"

#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "shift/Table.h"
#include "shift/kitchen/Plate.h"
#include "shift/kitchen/PlateManager.h"
#include "shift/kitchen/UpgradeLook.h"

namespace marvoni {

void Curry::describe(Schema<Curry>& schema) {
    schema.link("curryMaker", &Curry::curryMaker)
        .field("cookedImage", &Curry::cookedImage)
        .field("UncookedSprites", &Curry::UncookedSprites)
        .field("CookedSprites", &Curry::CookedSprites)
        .state("isCooked", &Curry::isCooked);
}

void Curry::onTap() {
    playClickClip();
    hideHint(HintOff::always);
    if (isCooked) {
        sounds().itemTapSound();
        sendToDish(this);
    } else if (!curryMaker->isWorking) {
        curryMaker->GetCurryForCooking(rawPortion());
    }
}

Ref<Curry> Curry::rawPortion() const {
    const auto portion = copy().as<Curry>();
    // Taps stay off until the maker finishes, so a half-cooked portion does not answer a tap.
    portion->setTakesTaps(false);
    portion->image()->setPictureAtNativeSize(pictureAt(UncookedSprites, upgradeNumber));
    portion->cookedImage->picture = pictureAt(CookedSprites, upgradeNumber);
    return portion;
}

void Curry::leavePlace() {
    curryMaker->FreeCurryMaker();
}

void CurryMaker::describe(Schema<CurryMaker>& schema) {
    schema.state("itemInMaker", &CurryMaker::itemInMaker);
}

void CurryMaker::GetCurryForCooking(Ref<Curry> portion) {
    itemInMaker = portion;
    portion->setParent(this);
    portion->moveToBack();
    moveLocallyTo(portion, {}, 0.1f);
    beginWork();
    fadeTo(portion->cookedImage, 1, timeToMake);
    workingTime().then([this, portion] {
        endWork();
        portion->isCooked = true;
        portion->setTakesTaps(true);
        startChain(pointAtCookedCurry(portion));
    });
}

// The rice and the curry cook side by side, and whichever is done last brings the hint, for the plate that the curry
// would go to.
Routine CurryMaker::pointAtCookedCurry(Ref<Curry> portion) {
    // The maker may have been freed or given another portion while this routine waits; either ends
    // the wait without a hint.
    const auto isGone = [this, portion] { return !portion || itemInMaker != portion; };
    co_await waitUntil([this, portion, isGone] { return isGone() || table->plateManager->plateFor(*portion); });
    if (!isGone())
        sendHint(row.hints, table->plateManager->plateFor(*portion));
}

void CurryMaker::FreeCurryMaker() {
    // Animations are stopped first, while itemInMaker still names the portion; clearing isWorking
    // then lets the next tap on the spices start another.
    killAnimations(itemInMaker);
    itemInMaker = nullptr;
    isWorking = false;
}

} // namespace marvoni
