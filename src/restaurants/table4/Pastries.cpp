/*
 * Serves pastries by offering a fresh copy on a tap or during automatic serving, while the stand
 * itself stays, and has the table include the stand in its own upgrade and serving passes.
 */
#include "restaurants/table4/Pastries.h"

#include "engine/objects/Schema.h"

namespace marvoni {

void PastrySource::onTap() {
    playClickClip();
    offerCopy();
    hideHint(row.hintOff);
}

void PastrySource::serveOrderAuto() {
    if (isAutoServeOn)
        offerCopy();
}

void PastrySource::offerCopy() {
    const auto pastry = copy().as<PastrySource>();
    pastry->dressAsMade();
    // Without this a tap on the copy would run onTap() again and offer a copy of the copy.
    pastry->setTakesTaps(false);
    pastry->serveOrder();
}

void Table4::describe(Schema<Table4>& schema) {
    schema.link("pestries", &Table4::pestries);
}

void Table4::UpgradeAllItems() {
    pestries->upgradeItems();
    Table::UpgradeAllItems();
}

void Table4::autoServePowerUpisActive() {
    pestries->isAutoServeOn = true;
    Table::autoServePowerUpisActive();
    pestries->serveOrderAuto();
}

void Table4::serveReadyItems() {
    pestries->serveOrderAuto();
    Table::serveReadyItems();
}

} // namespace marvoni
