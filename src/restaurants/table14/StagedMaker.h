// A machine whose picture shows its product coming along, as the steak browning on the grill: its frames are spread
// evenly over each run. They follow the product's upgrade, while the size of a batch follows the machine's own.
#pragma once

#include "shift/kitchen/BatchMaker.h"

namespace marvoni {

class StagedMaker : public AnimatedMaker {
public:
    // The frames for each level of the product. The first is also how the machine looks at rest.
    std::vector<Picture> upgrade1;
    std::vector<Picture> upgrade2;
    std::vector<Picture> upgrade3;

    void upgradeItem() override;
    static void describe(Schema<StagedMaker>& schema);

protected:
    void beginWork() override;
    void endWork() override;

private:
    Routine cakeCuttAnimation();

    std::vector<Picture> upgradeCutting;
    RoutineHandle cuttingRoutine;
};

} // namespace marvoni
