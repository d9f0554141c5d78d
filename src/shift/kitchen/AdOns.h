// A sauce, salad or topping. A tap on one on the worktop adds a copy to the first dish with room for it; one that a
// machine has put in a holder goes there itself, and stays where it is when no dish has room.
#pragma once

#include "shift/kitchen/Item.h"

namespace marvoni {

class AdOns : public Item {
public:
    void onTap() override;
    void dressForPlate() override;

protected:
    /// False when no dish takes it.
    virtual bool sendToDish(Ref<Food> addOn);
};

} // namespace marvoni
