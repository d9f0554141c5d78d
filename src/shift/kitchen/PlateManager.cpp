/*
 * Looks for the first plate in list order whose routeFor accepts the item as things stand now, and
 * passes upgrades, auto-serve and serving on to every plate. No choice is kept between calls, so
 * each placement asks the plates afresh.
 */
#include "shift/kitchen/PlateManager.h"

#include "engine/objects/Schema.h"
#include "shift/kitchen/Plate.h"
#include "tutorial/Tutorial.h"

namespace marvoni {

void PlateManager::describe(Schema<PlateManager>& schema) {
    schema.link("plates", &PlateManager::plates);
}

Ref<Plate> PlateManager::plateFor(const Food& item) const {
    for (const auto& plate : plates)
        if (plate->routeFor(item))
            return plate;
    return nullptr;
}

bool PlateManager::place(Ref<Food> item) {
    const Ref<Plate> plate = plateFor(*item);
    if (!plate) {
        Tutorial::tapFoundNoPlace();
        return false;
    }
    // plateFor has just found this route and nothing has touched the plate since, so it can't be
    // null here.
    const PlateRoute& route = *plate->routeFor(*item);
    sendHint(route.hints, plate);
    plate->take(item, route);
    return true;
}

void PlateManager::upgradePlates() {
    for (const auto& plate : plates)
        plate->upgradeItems();
}

void PlateManager::autoServePowerUpisActive() {
    for (const auto& plate : plates)
        plate->autoServePowerUpisActive();
}

void PlateManager::serveReadyItems() {
    for (const auto& plate : plates)
        plate->serveAutoITem();
}

} // namespace marvoni
