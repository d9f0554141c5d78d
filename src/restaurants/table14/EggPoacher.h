// The lodge's eggs. A tap on the box of raw ones starts the pot, which fills the strainers; a tap on a poached egg puts
// it on a steak.
#pragma once

#include "shift/kitchen/AdOns.h"
#include "shift/kitchen/BatchMaker.h"

namespace marvoni {

class PoachedEgg : public AdOns {
public:
    /// The box on the worktop, which is hidden until a level unlocks it.
    bool isRawItem = false;

    void onTap() override;
    void upgradeItems() override;
    static void describe(Schema<PoachedEgg>& schema);
};

class EggPoacher : public BatchMaker {
public:
    // For each level of the egg, the looks of a batch's first, second and third egg.
    std::vector<Picture> maker1Images;
    std::vector<Picture> maker2Images;
    std::vector<Picture> maker3Images;

    static void describe(Schema<EggPoacher>& schema);

protected:
    Ref<Food> makeCopy(Ref<Food> product, int copyNumber) override;
};

} // namespace marvoni
