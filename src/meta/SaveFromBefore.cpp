#include "meta/SaveFromBefore.h"

#include "core/keys/SavedState.h"
#include "engine/Stage.h"
#include "engine/time/Moments.h"
#include "meta/StoredCountdown.h"

namespace marvoni {
namespace {

/// Every moment that the game stores.
constexpr Key momentKeys[] = {energyTimeInMiliSecondsToStore, energyTimeInMiliSecondsForDifference,
                              cupCakeMakerTimeInMiliSecondsToStore, spinWheelTimeInMiliSecondsToStore};

/// Each is read as the device's time zone showed it on its day, which is right unless the player has moved to another
/// zone since.
void keepMomentsInUniversalTime() {
    if (saved().getInt(momentsInUniversalTime) == 1)
        return;
    for (const Key key : momentKeys)
        if (const std::optional<std::int64_t> local = storedMoment(key))
            storeMoment(key, moments().universalFromLocal(*local));
    saved().setInt(momentsInUniversalTime, 1);
}

} // namespace

void SaveFromBefore::onCreate() {
    if (becomeInstance(instance))
        keepMomentsInUniversalTime();
}

} // namespace marvoni
