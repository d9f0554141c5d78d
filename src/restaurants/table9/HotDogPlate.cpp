/*
 * Adds the front half of a bun as a separate picture when the plate takes a bun, on top of what
 * Plate::take does.
 */
#include "restaurants/table9/HotDogPlate.h"

#include "core/keys/Ingredients.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "shift/kitchen/UpgradeLook.h"

namespace marvoni {

void Bun::describe(Schema<Bun>& schema) {
    schema.field("bandFront", &Bun::bandFront);
}

void HotDogPlate::take(Ref<Food> item, const PlateRoute& route) {
    Plate::take(item, route);
    if (const auto bun = item.as<Bun>()) {
        const auto frontHalf = Object::create("Front of the bun", parentOfItems);
        frontHalf->add<Image>()->picture = pictureAt(bun->bandFront, bun->upgradeNumber);
        orderNames.push_back(table9HotDogBreadBack);
    }
    // Moved after the base has placed it, so that the sauce lies over a front half added earlier.
    if (route.slot == sauceSlot)
        item->moveToFront();
}

} // namespace marvoni
