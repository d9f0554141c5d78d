// All the stoves of a kitchen. The first in the scene that accepts a raw item gets it.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class CookingItem;
class Stove;

class StoveManager : public Component {
public:
    std::vector<Ref<Stove>> stoves;

    /// False when no stove takes it; the item is then left as it is.
    bool placeItemOnStove(Ref<CookingItem> item);

    void upgradeStoves();
    void noBurntPowerUp();
    void activeInstantCooking();
    void stopGame();
    void resumeGame();

    static void describe(Schema<StoveManager>& schema);
};

} // namespace marvoni
