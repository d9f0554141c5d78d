// All the holders of a kitchen. The first in the scene that accepts a product gets it.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class Food;
class ReadyToServeItemHolder;

class ReadyToServeItemHolderManager : public Component {
public:
    std::vector<Ref<ReadyToServeItemHolder>> readyToServeHolder;

    /// False when no holder takes the product, which is then left as it is.
    bool sendReadyToServeItemOnPosition(Ref<Food> product);
    /// Gives a topping to the first waiting product with room for it. False when there is none.
    bool placeItemInHolder(Ref<Food> topping);

    void upgradeHolders();
    void autoServePowerUpisActive();
    void serveItemsInHolder();

    static void describe(Schema<ReadyToServeItemHolderManager>& schema);
};

} // namespace marvoni
