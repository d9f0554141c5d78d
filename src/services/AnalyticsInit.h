// Brings up the analytics service. It stands among the objects that wake only once the player has consented.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class AnalyticsInit : public Component {
public:
    void onStart() override;
};

/// Reports how a shift ended. `subLevel` counts from 1.
void logLevelResult(bool won, int level, int subLevel);

} // namespace marvoni
