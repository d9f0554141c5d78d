#include "restaurants/table10/MeatSalad.h"

#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "shift/kitchen/UpgradeLook.h"

namespace marvoni {
namespace {

/// As for any dish.
constexpr double doubleTapWindow = 0.5;

} // namespace

void MeatSalad::describe(Schema<MeatSalad>& schema) {
    schema.field("saladPlateImages", &MeatSalad::saladPlateImages).state("occupiesPlate", &MeatSalad::occupiesPlate);
}

void MeatSalad::waitOn(Ref<Plate> saladPlate) {
    occupiesPlate = saladPlate;
    showOnly(pictureAt(saladPlateImages, upgradeNumber));
    setTakesTaps(true);
}

void MeatSalad::leavePlace() {
    CookingItem::leavePlace();
    if (!isInSaladPlate())
        return;
    liftAboveKitchen();
    occupiesPlate->doFreePlates();
    occupiesPlate = nullptr;
}

// Without the bin, salads that cannot burn on every meat stove, with every salad plate taken, would keep the meat that
// they wait for off the stoves for good.
void MeatSalad::onTap() {
    const bool wasParked = isInSaladPlate();
    CookingItem::onTap();
    if (!wasParked || !isInSaladPlate() || isInFlight)
        return;
    if (gameTime() - parkedTapAt > doubleTapWindow) {
        parkedTapAt = gameTime();
        return;
    }
    leavePlace();
    throwAway();
}

void SaladPlate::take(Ref<Food> item, const PlateRoute& route) {
    Plate::take(item, route);
    item.as<MeatSalad>()->waitOn(this);
}

bool SaladPlate::hasRoom(const PlateRoute& route, const Food& item) const {
    return !item.get<MeatSalad>()->isInSaladPlate() && Plate::hasRoom(route, item);
}

bool MeatPlate::hasRoom(const PlateRoute& route, const Food& item) const {
    const auto salad = item.get<MeatSalad>();
    return (!salad || salad->isInSaladPlate()) && Plate::hasRoom(route, item);
}

} // namespace marvoni
