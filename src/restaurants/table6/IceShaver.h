// The ice machine. What it has shaved lies in its tray for a moment before it goes to the cups.
#pragma once

#include "shift/kitchen/BatchMaker.h"

namespace marvoni {

class IceShaver : public BatchMaker {
public:
    void startMaker() override;

private:
    Routine shave();
};

} // namespace marvoni
