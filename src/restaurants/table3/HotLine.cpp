#include "restaurants/table3/HotLine.h"

#include "core/GameConstants.h"
#include "engine/widgets/Image.h"
#include "shift/Table.h"
#include "shift/kitchen/Plate.h"
#include "shift/kitchen/PlateManager.h"
#include "shift/kitchen/UpgradeLook.h"

namespace marvoni {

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

Ref<Food> Steamer::makeCopy(Ref<Food> product, int copyNumber) {
    // On the board a chicken shows what its own card has bought; everywhere else, what the steamer's has.
    const auto chicken = BatchMaker::makeCopy(product, copyNumber).as<Item>();
    chicken->image()->picture = pictureAt(chicken->itemUpgradeRaw, upgradeLevel(upgradeTable3Chicken));
    return chicken;
}

} // namespace marvoni
