/*
 * Ties a fryer to its own dango through occupiesStove, hides that dango when the fryer takes an
 * item and shows it again when the fryer is freed.
 */
#include "restaurants/table5/DangoFryer.h"

#include "engine/objects/Schema.h"
#include "shift/kitchen/CookingItem.h"

namespace marvoni {

void DangoFryer::describe(Schema<DangoFryer>& schema) {
    schema.field("dangoBtn", &DangoFryer::dangoBtn);
}

void DangoFryer::upgradeItems() {
    CookBurnStove::upgradeItems();
    // Has to be set before a tap, since accepts compares against it.
    dangoBtn->occupiesStove = this;
    dangoBtn->setActive(!isLocked);
}

bool DangoFryer::accepts(const CookingItem& item) const {
    return item.occupiesStove == this && CookBurnStove::accepts(item);
}

void DangoFryer::getItem(Ref<CookingItem> item) {
    dangoBtn->hide();
    CookBurnStove::getItem(item);
}

void DangoFryer::doFreeStoves() {
    dangoBtn->show();
    CookBurnStove::doFreeStoves();
}

} // namespace marvoni
