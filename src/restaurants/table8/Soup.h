// Goulash soup. The raw pot stands on its stove, and is gone from there for as long as a potful cooks; every soup plate
// comes with bread.
#pragma once

#include "shift/kitchen/CookingItem.h"
#include "shift/kitchen/Plate.h"

namespace marvoni {

class GoulashPot : public CookingItem {
public:
    /// The raw pot that this one was copied from.
    Ref<GoulashPot> goulashSoup;

    void onTap() override;

protected:
    bool sendToStove() override;
};

class GoulashPlate : public Plate {
public:
    void upgradeItems() override;

protected:
    void scalePlate(Ref<Food> item) override;
};

} // namespace marvoni
