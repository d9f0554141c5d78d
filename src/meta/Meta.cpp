/*
 * Adds the game's component types to the registry in one call, each under a name.
 */
#include "meta/Meta.h"

#include "engine/objects/Registry.h"
#include "meta/SaveFromBefore.h"
#include "meta/map/EnergyHandler.h"
#include "meta/map/Gift.h"
#include "meta/map/Level.h"
#include "meta/map/LevelAndUpgradeManager.h"
#include "meta/map/LevelManager.h"
#include "meta/map/TargetCard.h"
#include "meta/map/UpgradeItemsManager.h"
#include "meta/map/UpgradesAndLevelUI.h"
#include "meta/menu/LoadingHandler.h"
#include "meta/menu/MainMenu.h"
#include "meta/menu/MainMenuUI.h"
#include "meta/rewards/Achievment.h"
#include "meta/rewards/AchievmentAndMissionManager.h"
#include "meta/rewards/CupCakeHandler.h"
#include "meta/rewards/SpinWheel.h"

namespace marvoni {

// The names are plain strings, independent of the C++ identifiers, so renaming a class does not
// change the name it is registered under.
void registerMeta(Registry& registry) {
    registry.add<Level>("Level");
    // Level is added before EventLevel, which gives it as its second type.
    registry.add<EventLevel, Level>("EventLevel");
    registry.add<LevelManager>("LevelManager");
    registry.add<TargetCard>("TargetCard");
    registry.add<GiftBox>("GiftBox");
    // GiftBox comes first in the same way. EventGift also gives GiftBox as its second type, not
    // Gift, unlike EventLevel, which builds on Level.
    registry.add<Gift, GiftBox>("Gift");
    registry.add<EventGift, GiftBox>("EventGift");
    registry.add<GiftManager>("GiftManager");
    registry.add<LevelAndUpgradeManager>("LevelAndUpgradeManager");
    // UI, like CardList below, appears only as a second type; this function does not add either of
    // them itself.
    registry.add<UpgradesAndLevelUI, UI>("UpgradesAndLevelUI");
    registry.add<UpgradeItemsManager, CardList>("UpgradeItemsManager");
    registry.add<ExclaimationAnimationHandler>("ExclaimationAnimationHandler");
    registry.add<EnergyHandler>("EnergyHandler");
    registry.add<MainMenu>("MainMenu");
    registry.add<MainMenuUI, UI>("MainMenuUI");
    registry.add<LoadingHandler>("LoadingHandler");
    registry.add<SpinWheel>("SpinWheel");
    registry.add<CupCakeHandler>("CupCakeHandler");
    registry.add<SaveFromBefore>("SaveFromBefore");
    registry.add<Achievment>("Achievment");
    registry.add<AchievmentAndMissionManager>("AchievmentAndMissionManager");
}

} // namespace marvoni
