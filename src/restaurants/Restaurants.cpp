#include "restaurants/Restaurants.h"

#include "restaurants/table1/Table1.h"

namespace marvoni {

void registerRestaurants(Registry& registry) {
    registerTable1(registry);
}

} // namespace marvoni
