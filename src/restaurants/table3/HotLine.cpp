#include "restaurants/table3/HotLine.h"

#include "core/GameConstants.h"
#include "core/GameEconomy.h"
#include "engine/widgets/Image.h"
#include "shift/Table.h"
#include "shift/kitchen/Plate.h"
#include "shift/kitchen/PlateManager.h"
#include "shift/kitchen/ReadyToServeItemHolder.h"
#include "shift/kitchen/ReadyToServeItemHolderManager.h"
#include "shift/kitchen/StoveManager.h"
#include "shift/kitchen/UpgradeLook.h"
#include "tutorial/Tutorial.h"

#include <algorithm>

namespace marvoni {

namespace {

// Where the chicken soup is taught.
constexpr int chickenSoupLevel = 43;
const Hint chickenSoupHint{chickenSoupLevel, "T3_B1"};

bool isChickenWaiting(const Table& table) {
    return std::ranges::any_of(table.readyToServeItemHolderManager->readyToServeHolder, [](const auto& holder) {
        return holder->itemInHolder && holder->itemInHolder->isA("Table3_Chicken");
    });
}

bool isBaseReady(const Table& table, const SoupPot* justCooked) {
    return std::ranges::any_of(table.stoveManager->stoves, [justCooked](const Ref<Stove>& stove) {
        const auto pot = stove.as<SoupPot>();
        return pot && (pot == justCooked || pot->canAdOnAdded());
    });
}

/// The chicken's hint waits for a chicken in the holder and a soup base ready to take it, whichever comes last: before
/// that, a tap on the chicken would leave it where it is.
void offerChicken(const Table& table, const SoupPot* justCooked = nullptr) {
    if (!isDue(chickenSoupHint) || economy().getPreffrenceValue(table3ChickenClickToturial) != 0)
        return;
    if (isChickenWaiting(table) && isBaseReady(table, justCooked))
        sendHint({chickenSoupHint});
}

} // namespace

void Empanada::onTap() {
    const bool wasInFryer = isCooked && occupiesStove;
    CookingItem::onTap();
    if (!wasInFryer || occupiesStove)
        return;
    // The rest of the batch goes straight to its plates: only the first may move the tutorial on.
    for (int extra = upgradeLevel(unlockTable3EmpanadaFryer); extra > 0; --extra)
        if (const auto plate = table->plateManager->plateFor(*this))
            plate->take(copy(), *plate->routeFor(*this));
}

SoupPot::SoupPot() : TwoPhaseStove({"Table3_Tomato", "Table3_Corn", "Table3_Chicken"}, &SoundManager::boilingSound) {}

void SoupPot::playTutorial() {
    // The pot stays free while its base cooks, and only the chicken can make use of the base.
    if (isFree && isDue(chickenSoupHint))
        offerChicken(*table, this);
    else
        TwoPhaseStove::playTutorial();
}

Routine SoupPot::join(Ref<CookingItem> addOn) {
    const Ref<CookingItem> soup = itemOnStove;
    soup->nameOfItem = addOn->nameOfItem;
    soup->itemInPlateImage = addOn->itemInPlateImage;
    soup->image()->picture = addOn->imagesTransforamtion.at(CookingItem::raw);
    soup->image()->setAlpha(1);
    soup->cookedImage()->picture = addOn->imagesTransforamtion.at(CookingItem::cooked);
    soup->cookedImage()->setAlpha(0);
    addOn->destroy();
    co_return;
}

void Steamer::onTap() {
    // Where the chicken soup is taught, the steamer's hint gives way to the soup bowl's as soon as it is tapped: the
    // bowl can go on while the chicken steams.
    static const Hint tapped{chickenSoupLevel, chickenSoupHint.id, table3SteamerClickToturial};
    if (isClickable && !isWorking && isDue(tapped)) {
        Tutorial::offTutorial();
        sendHint({tapped});
    }
    BatchMaker::onTap();
}

Ref<Food> Steamer::makeCopy(Ref<Food> product, int copyNumber) {
    // On the board a chicken shows what its own card has bought; everywhere else, what the steamer's has.
    const auto chicken = BatchMaker::makeCopy(product, copyNumber).as<Item>();
    chicken->image()->picture = pictureAt(chicken->itemUpgradeRaw, upgradeLevel(upgradeTable3Chicken));
    return chicken;
}

void Steamer::batchLanded() {
    offerChicken(*table);
}

} // namespace marvoni
