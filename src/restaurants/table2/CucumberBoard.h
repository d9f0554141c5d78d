// The chopping board. A tap cuts a cucumber into slices for the tray; each slice is a copy of the board that waits in
// one of the tray's places until a tap sends it to an octopus.
#pragma once

#include "restaurants/table2/DishAddOn.h"

namespace marvoni {

class CucumberBoard : public DishAddOn {
public:
    Ref<KitchenObject> cucumberPlate;
    /// A slice's pictures by upgrade level.
    std::vector<Picture> inTray;
    /// The frames of a cut, level by level.
    std::vector<Picture> animationOfCutting;
    bool isWorking = false;

    void onTap() override;
    void upgradeItems() override;
    void activeInstantCooking() override { instantCookActive = true; }
    static void describe(Schema<CucumberBoard>& schema);

private:
    Routine cuttCucumber();
    void laySlice();

    bool instantCookActive = false;
    bool isCalled = false;
};

} // namespace marvoni
