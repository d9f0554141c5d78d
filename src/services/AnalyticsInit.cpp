/*
 * Turns on analytics collection once the dependency check calls back, and logs the result of a
 * shift as one event.
 */
#include "services/AnalyticsInit.h"

#include "platform/providers/Providers.h"

namespace marvoni {

void AnalyticsInit::onStart() {
    providers().analytics.checkDependencies([](bool) { providers().analytics.enableCollection(); });
}

void logLevelResult(bool won, int level, int subLevel) {
    // A win at level 12, subLevel 3 is logged as "Level_Completed 12 - 3".
    const std::string job = std::to_string(level) + " - " + std::to_string(subLevel);
    providers().analytics.logEvent(won ? Analytics::eventLevelUp : Analytics::eventLevelEnd, Analytics::parameterLevel,
                                   (won ? "Level_Completed " : "Level_Failed ") + job);
}

} // namespace marvoni
