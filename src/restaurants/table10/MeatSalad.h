// The grilled vegetables that go with the meat. From the stove they must go to a salad plate, and only from there to
// a plate that holds meat.
#pragma once

#include "shift/kitchen/CookingItem.h"
#include "shift/kitchen/Plate.h"

namespace marvoni {

class MeatSalad : public CookingItem {
public:
    /// Its look on a salad plate, by upgrade level.
    std::vector<Picture> saladPlateImages;
    Ref<Plate> occupiesPlate;

    bool isInSaladPlate() const { return static_cast<bool>(occupiesPlate); }
    /// Lies there, and still takes taps.
    void waitOn(Ref<Plate> saladPlate);

    void leavePlace() override;
    /// On a salad plate, a second quick tap throws it away when no meat plate took it.
    void onTap() override;
    static void describe(Schema<MeatSalad>& schema);

private:
    double parkedTapAt = -1;
};

/// Only a place to wait: it is never served or thrown away.
class SaladPlate : public Plate {
public:
    void onTap() override {}
    void take(Ref<Food> item, const PlateRoute& route) override;

protected:
    bool hasRoom(const PlateRoute& route, const Food& item) const override;
    bool isReadyToServe() const override { return false; }
};

class MeatPlate : public Plate {
protected:
    bool hasRoom(const PlateRoute& route, const Food& item) const override;
};

} // namespace marvoni
