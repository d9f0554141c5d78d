/*
 * Collects the component types of each layer into one registry and shares it read-only with the
 * rest of the program. The first call of gameComponents builds it through registerEverything;
 * later calls return the same object, which lives until the program ends.
 */
#include "app/Components.h"

#include "catalogue/Catalogue.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/objects/Registry.h"
#include "meta/Meta.h"
#include "platform/providers/local/LocalProviders.h"
#include "restaurants/Restaurants.h"
#include "services/Services.h"
#include "shift/Shift.h"
#include "truck/Truck.h"
#include "tutorial/Tutorial.h"

namespace marvoni {

void registerEverything(Registry& registry) {
    registerEngine(registry);
    registerLocalProviders(registry);
    registerCore(registry);
    registerCatalogue(registry);
    registerTutorial(registry);
    registerServices(registry);
    registerShift(registry);
    registerRestaurants(registry);
    registerMeta(registry);
    registerTruck(registry);
}

const Registry& gameComponents() {
    // The language runs this initialiser once, even if several threads make the first call
    // together.
    static const auto registry = [] {
        auto all = std::make_unique<Registry>();
        registerEverything(*all);
        return all;
    }();
    return *registry;
}

} // namespace marvoni
