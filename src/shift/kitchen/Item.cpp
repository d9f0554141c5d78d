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
        .state("upgradeNumber", &Item::upgradeNumber);
}

void Item::upgradeItems() {
    // A machine's template shows when its machine says so.
    if (row.unlockDisplay && !maker)
        DoActiveItems();
    upgradeNumber = upgradeLevel(row.upgradeKey);
    nameOfItem = row.ingredient;
    setPrice();

    const auto& forDish = forLevel(upgradeLevel(row.dishKey), itemUpgradeInPlate, upgrade1Images, upgrade2Images);
    itemInPlateImage = pictureAt(forDish.empty() ? itemUpgradeInPlate : forDish, upgradeNumber);
    image()->picture = pictureAt(itemUpgradeRaw, upgradeNumber);
    for (const auto& look : getAllInChildren<UpgradeLook>())
        look->showLevel(upgradeNumber);
}

void Item::setPrice() {
    priceOfItem = row.price ? economy().get(row.price) : 0;
}

void Item::dressAsMade() {
    showOnly(pictureAt(itemUpgradeRaw, upgradeNumber));
    isClickable = true;
    TappingItems::dressAsMade();
}

} // namespace marvoni
