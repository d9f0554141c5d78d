/*
 * Matches toppings to rices through the queue `riceAdded`: `take` adds each rice at the back, and
 * a topping uses up the one in front.
 */
#include "restaurants/table11/SushiPlate.h"

#include "core/GameConstants.h"
#include "engine/Log.h"
#include "engine/objects/Schema.h"

namespace marvoni {

void SushiTopping::describe(Schema<SushiTopping>& schema) {
    schema.field("upgrade2PlateSprites", &SushiTopping::upgrade2PlateSprites)
        .field("upgrade3PlateSprites", &SushiTopping::upgrade3PlateSprites);
}

void SushiTopping::layOn(const std::string& rice) {
    const auto& itemInPlateImages =
        forLevel(upgradeNumber, itemUpgradeInPlate, upgrade2PlateSprites, upgrade3PlateSprites);
    // A rice that is neither the first nor the second gets the third picture, so each list needs
    // three.
    itemInPlateImage = itemInPlateImages.at(rice == table11Rice1 ? 0 : rice == table11Rice2 ? 1 : 2);
    nameOfItem += rice;
}

void SushiPlate::describe(Schema<SushiPlate>& schema) {
    schema.state("riceAdded", &SushiPlate::riceAdded);
}

bool SushiPlate::hasRoom(const PlateRoute& route, const Food& item) const {
    // A topping needs only a bare rice; the base class is not asked about it.
    return item.get<SushiTopping>() ? !riceAdded.empty() : Plate::hasRoom(route, item);
}

void SushiPlate::take(Ref<Food> item, const PlateRoute& route) {
    if (route.isMain())
        riceAdded.push_back(item->nameOfItem);
    if (const auto topping = item.as<SushiTopping>()) {
        // `hasRoom` must have agreed first, as `front` needs a rice. The topping is renamed before
        // `Plate::take` sees it.
        topping->layOn(riceAdded.front());
        logInfo("Rice adon is Added : " + topping->nameOfItem);
        riceAdded.erase(riceAdded.begin());
    }
    Plate::take(item, route);
}

void SushiPlate::doFreePlates() {
    // A rice left over here would let a topping onto the emptied plate.
    riceAdded.clear();
    Plate::doFreePlates();
}

} // namespace marvoni
