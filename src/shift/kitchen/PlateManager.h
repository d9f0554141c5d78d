// All the plates of a kitchen. The first in the scene with room for an item gets it.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class Food;
class Plate;

class PlateManager : public Component {
public:
    std::vector<Ref<Plate>> plates;

    // Both are false when no plate takes the item, which is then left as it is.
    bool placeCookingItemInPlate(Ref<Food> item) { return place(item); }
    bool adAdOn(Ref<Food> item) { return place(item); }
    /// The plate that would take it, or none.
    Ref<Plate> plateFor(const Food& item) const;

    void upgradePlates();
    void autoServePowerUpisActive();
    void serveReadyItems();

    static void describe(Schema<PlateManager>& schema);

private:
    bool place(Ref<Food> item);
};

} // namespace marvoni
