/*
 * A syrup poured into a cup repicks the in-plate picture of all linked fruit before the plate
 * takes it, so fruit added afterwards lands in that colour.
 */
#include "restaurants/table6/IceCup.h"

#include "engine/objects/Schema.h"
#include "shift/kitchen/UpgradeLook.h"

namespace marvoni {

void CupFruit::describe(Schema<CupFruit>& schema) {
    schema.field("purpleImages", &CupFruit::purpleImages).field("redImages", &CupFruit::redImages);
}

void CupFruit::takeColourOf(const Food& syrup) {
    // Any syrup other than the purple one gets the red pictures.
    itemInPlateImage = pictureAt(syrup.isA("Table6_PurpleFlavour") ? purpleImages : redImages, upgradeNumber);
}

void IceCup::describe(Schema<IceCup>& schema) {
    schema.link("iceAdons", &IceCup::iceAdons);
}

void IceCup::take(Ref<Food> item, const PlateRoute& route) {
    if (route.slot == syrupSlot)
        UpgradeImageInCup(*item);
    Plate::take(item, route);
}

void IceCup::UpgradeImageInCup(const Food& syrup) {
    for (const auto& fruit : iceAdons)
        fruit->takeColourOf(syrup);
}

} // namespace marvoni
