// A sushi plate holds one rice of each kind, and a topping on each rice. A topping goes on the earliest rice that has
// none, and joins the dish under its own key followed by that rice's.
#pragma once

#include "shift/kitchen/AdOns.h"
#include "shift/kitchen/Plate.h"

namespace marvoni {

class SushiTopping : public AdOns {
public:
    // Its picture on each of the three rices at upgrade levels 1 and 2; `itemUpgradeInPlate` has those of level 0.
    std::vector<Picture> upgrade2PlateSprites;
    std::vector<Picture> upgrade3PlateSprites;

    void layOn(const std::string& rice);

    static void describe(Schema<SushiTopping>& schema);
};

class SushiPlate : public Plate {
public:
    /// The rices that have no topping yet, in the order they came.
    std::vector<std::string> riceAdded;

    void take(Ref<Food> item, const PlateRoute& route) override;
    void doFreePlates() override;

    static void describe(Schema<SushiPlate>& schema);

protected:
    bool hasRoom(const PlateRoute& route, const Food& item) const override;
};

} // namespace marvoni
