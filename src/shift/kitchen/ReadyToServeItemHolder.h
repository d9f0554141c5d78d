// A spot where one thing that a machine has made waits to be served or used.
#pragma once

#include "shift/kitchen/KitchenObject.h"

#include <functional>

namespace marvoni {

class Food;

struct HolderRow {
    Key name;
    Key parent;
    /// The products that are routed to it.
    TypeNames takes;
    /// As a rule its machine's, so that a larger batch finds more room.
    Key upgradeKey;
    /// Sent when a product sets off for it.
    Hints hints;
    /// The levels that must have been won before it opens at all.
    int needsProgress = 0;
    /// The upgrade that picks its pictures, if that is another one.
    Key lookKey;
};

class ReadyToServeItemHolder : public KitchenObject {
public:
    HolderRow row;
    /// The upgrade level from which this holder is in use.
    int unlockNumber = 0;
    /// A product flies to the first and then to the second, in `reachingTime` each.
    std::vector<Ref<Object>> positionOfItem;
    float reachingTime = 0.2f;

    bool isFree = true;
    bool isLocked = true;
    bool isAutoServeOn = false;
    /// What it holds, from the moment that sets off; and the same, once it has arrived.
    Ref<Food> occupant;
    Ref<Food> itemInHolder;
    /// Called when what is on its way here lands, unless it is taken first.
    std::function<void()> onLanding;

    virtual bool accepts(const Food& item) const;
    virtual void placeItemOnPosition(Ref<Food> item);
    /// Whether what it holds took the topping.
    virtual bool takeTopping(Ref<Food> topping);
    /// Something taken while it is still on its way here does not arrive.
    void endFlyIn();
    /// Free for the next product.
    virtual void release();

    virtual void upgradeHolders();
    virtual void autoServePowerUpisActive();
    virtual void serveItemInHolders();

    static void describe(Schema<ReadyToServeItemHolder>& schema);

private:
    Routine flyIn(Ref<Food> item);

    RoutineHandle flight;
};

} // namespace marvoni
