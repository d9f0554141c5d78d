// Shaved ice. The fruit on a cup is tinged by the syrup that was last poured, on whichever cup.
#pragma once

#include "shift/kitchen/AdOns.h"
#include "shift/kitchen/Plate.h"

namespace marvoni {

class CupFruit : public AdOns {
public:
    // In place of `itemUpgradeInPlate`, once a syrup has been poured.
    std::vector<Picture> purpleImages;
    std::vector<Picture> redImages;

    void takeColourOf(const Food& syrup);
    static void describe(Schema<CupFruit>& schema);
};

class IceCup : public Plate {
public:
    static constexpr int syrupSlot = 1;

    std::vector<Ref<CupFruit>> iceAdons;

    void take(Ref<Food> item, const PlateRoute& route) override;
    static void describe(Schema<IceCup>& schema);

private:
    void UpgradeImageInCup(const Food& syrup);
};

} // namespace marvoni
