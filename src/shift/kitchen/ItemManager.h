// Tells every ingredient of the kitchen about upgrades and power-ups. It sits on the kitchen's top object.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class Item;

class ItemManager : public Component {
public:
    std::vector<Ref<Item>> items;

    virtual void upgradeItems();
    virtual void instantCookPowerUp() { activeInstantCooking(); }
    void activeInstantCooking();

    static void describe(Schema<ItemManager>& schema);
};

} // namespace marvoni
