/*
 * Registers the core layer's four component types, each under its class name. It only fills the
 * registry it is given and creates no components itself.
 */
#include "core/Core.h"

#include "core/AchievmentAndMissionHandler.h"
#include "core/GameEconomy.h"
#include "core/SaveNotice.h"
#include "core/SoundManager.h"
#include "engine/objects/Registry.h"

namespace marvoni {

void registerCore(Registry& registry) {
    registry.add<GameEconomy>("GameEconomy");
    registry.add<SoundManager>("SoundManager");
    registry.add<AchievmentAndMissionHandler>("AchievmentAndMissionHandler");
    registry.add<SaveNotice>("SaveNotice");
}

} // namespace marvoni
