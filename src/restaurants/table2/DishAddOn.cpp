/*
 * Ties two scene field names to picture lists inherited from Item, so DishAddOn stores nothing
 * itself.
 */
#include "restaurants/table2/DishAddOn.h"

#include "engine/objects/Schema.h"

namespace marvoni {

void DishAddOn::describe(Schema<DishAddOn>& schema) {
    schema.field("upgrade1InPlateSprites", &Item::upgrade1Images).field("upgrade2InPateSprites", &Item::upgrade2Images);
}

} // namespace marvoni
