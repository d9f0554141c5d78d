/*
 * Picks one picture for each order icon from the present upgrade levels, gives it to the
 * catalogue, and then has the catalogue load the table's data. Icons without a row get their first
 * picture.
 */
#include "shift/kitchen/OrderImagesHandler.h"

#include "catalogue/ProductsGame.h"
#include "core/GameEconomy.h"
#include "engine/objects/Schema.h"
#include "shift/kitchen/UpgradeLook.h"

#include <algorithm>

namespace marvoni {

void OrderImagesHandler::describe(Schema<OrderImagesHandler>& schema) {
    schema.field("icons", &OrderImagesHandler::icons);
}

void OrderImagesHandler::LoadOrderImages() {
    for (const auto& [slot, pictures] : icons) {
        const auto row = std::ranges::find_if(rows, [&](const IconRow& icon) { return icon.slot == slot; });
        int index = 0;
        if (row != rows.end()) {
            // More pictures than levels means one set per dish level. With three levels, item
            // level 1 and dish level 2 give 1 + 2 * 3 = 7.
            const bool hasDishSets = std::ssize(pictures) > upgradeLevelCount;
            index = upgradeLevel(row->upgradeKey) + (hasDishSets ? upgradeLevel(row->dishKey) * upgradeLevelCount : 0);
        }
        catalogue().setSprite(slot, pictureAt(pictures, index));
    }
    catalogue().loadTableStuff(economy().gpNumber);
}

} // namespace marvoni
