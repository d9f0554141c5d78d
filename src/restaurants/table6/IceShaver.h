// The ice machine. What it has shaved lies in its tray for a moment before it goes to the cups.
#pragma once

#include "shift/kitchen/BatchMaker.h"

namespace marvoni {

class IceShaver : public BatchMaker {
public:
    void startMaker() override;

protected:
    /// A portion is shaved and ready, so it goes into its cup as done.
    Ref<Food> makeCopy(Ref<Food> product, int copyNumber) override;

private:
    Routine shave();
};

} // namespace marvoni
