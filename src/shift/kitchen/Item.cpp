/*
 * Dresses an ingredient from its row and the saved upgrades. Two levels work together: that of the
 * dish picks a list of pictures, and the item's own picks the picture in it. The results are
 * stored in upgradeNumber and itemInPlateImage, which later dressing uses, so upgradeItems has to
 * run first.
 */
#include "shift/kitchen/Item.h"

#include "core/GameEconomy.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"

namespace marvoni {

void TappingItems::describe(Schema<TappingItems>& schema) {
    schema.state("priceOfItem", &TappingItems::priceOfItem);
}

void Item::describe(Schema<Item>& schema) {
    schema.field("itemUpgradeRaw", &Item::itemUpgradeRaw)
        .field("itemUpgradeInPlate", &Item::itemUpgradeInPlate)
        .field("upgrade1Images", &Item::upgrade1Images)
        .field("upgrade2Images", &Item::upgrade2Images)
        .field("upgrade1Raw", &Item::upgrade1Raw)
        .field("upgrade2Raw", &Item::upgrade2Raw)
        .state("upgradeNumber", &Item::upgradeNumber);
}

void Item::upgradeItems() {
    // A machine's template shows when its machine says so.
    if (row.unlockDisplay && !maker)
        DoActiveItems();
    // Read before the pictures below, which are chosen by it.
    upgradeNumber = upgradeLevel(row.upgradeKey);
    nameOfItem = row.ingredient;
    setPrice();

    itemInPlateImage = pictureAt(forDish(itemUpgradeInPlate, upgrade1Images, upgrade2Images), upgradeNumber);
    image()->picture = pictureAt(forDish(itemUpgradeRaw, upgrade1Raw, upgrade2Raw), upgradeNumber);
    for (const auto& look : getAllInChildren<UpgradeLook>())
        look->showLevel(upgradeNumber);
}

void Item::setPrice() {
    // A row without a price key makes the item worth 0.
    priceOfItem = row.price ? economy().get(row.price) : 0;
}

void Item::dressAsMade() {
    // Clears away fills and overlays that the template carried while its machine was at work.
    showOnly(pictureAt(forDish(itemUpgradeRaw, upgrade1Raw, upgrade2Raw), upgradeNumber));
    isClickable = true;
    TappingItems::dressAsMade();
}

const std::vector<Picture>& Item::forDish(const std::vector<Picture>& plain, const std::vector<Picture>& fine,
                                          const std::vector<Picture>& finest) const {
    const auto& chosen = forLevel(upgradeLevel(row.dishKey), plain, fine, finest);
    // A dish level with no pictures of its own falls back to the plain list, so an item that never
    // changes needs only that one.
    return chosen.empty() ? plain : chosen;
}

} // namespace marvoni
