#include "restaurants/table9/Curry.h"

#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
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
    });
}

void CurryMaker::FreeCurryMaker() {
    killAnimations(itemInMaker);
    itemInMaker = nullptr;
    isWorking = false;
}

} // namespace marvoni
