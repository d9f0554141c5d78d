/*
 * Gives the eggs their two roles: with isRawItem set, a tap starts the maker and bypasses AdOns,
 * otherwise AdOns handles it, and the maker gives each copy its picture.
 */
#include "restaurants/table14/EggPoacher.h"

#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "shift/kitchen/UpgradeLook.h"

namespace marvoni {

void PoachedEgg::describe(Schema<PoachedEgg>& schema) {
    schema.field("isRawItem", &PoachedEgg::isRawItem);
}

void PoachedEgg::upgradeItems() {
    if (isRawItem)
        DoActiveItems();
    AdOns::upgradeItems();
}

void PoachedEgg::onTap() {
    if (!isRawItem) {
        AdOns::onTap();
        return;
    }
    playClickClip();
    maker->startByHand();
}

void EggPoacher::describe(Schema<EggPoacher>& schema) {
    schema.field("maker1Images", &EggPoacher::maker1Images)
        .field("maker2Images", &EggPoacher::maker2Images)
        .field("maker3Images", &EggPoacher::maker3Images);
}

Ref<Food> EggPoacher::makeCopy(Ref<Food> product, int copyNumber) {
    const auto egg = BatchMaker::makeCopy(product, copyNumber).as<PoachedEgg>();
    // The lists are numbered one ahead of the level: level 1 uses maker2Images, level 2
    // maker3Images, and any other value falls back to maker1Images.
    const auto& makerImage = egg->upgradeNumber == 2   ? maker3Images
                             : egg->upgradeNumber == 1 ? maker2Images
                                                       : maker1Images;
    egg->image()->picture = pictureAt(makerImage, copyNumber);
    return egg;
}

} // namespace marvoni
