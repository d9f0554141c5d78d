#include "restaurants/Restaurants.h"

#include "restaurants/table1/Table1.h"
#include "restaurants/table10/Table10.h"
#include "restaurants/table9/Table9.h"

namespace marvoni {

void registerRestaurants(Registry& registry) {
    registerTable1(registry);
    registerTable9(registry);
    registerTable10(registry);
}

} // namespace marvoni
