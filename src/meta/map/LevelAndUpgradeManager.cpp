#include "meta/map/LevelAndUpgradeManager.h"

#include "core/SoundManager.h"
#include "core/keys/SavedState.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/ScrollView.h"
#include "meta/MapScenes.h"
#include "meta/map/EnergyHandler.h"
#include "meta/map/Gift.h"
#include "meta/map/LevelManager.h"
#include "meta/map/UpgradeItemsManager.h"
#include "meta/map/UpgradesAndLevelUI.h"
#include "services/bundles/AssetsLoadingScript.h"
#include "shift/screens/LoadingPanel.h"

namespace marvoni {

void LevelAndUpgradeManager::onStart() {
    sounds().changeTrack(sounds().levelSelectionMusic);
    upgradesAndLevelUI->showCoins();
    upgradesAndLevelUI->showGems();
    enableLevels();
    upgradesAndLevelUI->offButtonOfRemoveAds();
}

void LevelAndUpgradeManager::enableLevels() {
    levelManager->playAnimationsOfLevel();

    // The boxes redraw their levels last, and must not pull the map back from where the player has got to.
    const float restingPlace = levelManager->scrollValueBar->value();
    if (Progress::selected().isEvent())
        giftManager->updateLetterGiftStatus();
    else
        giftManager->updateGiftStatus();
    levelManager->scrollValueBar->setValue(restingPlace);

    levelManager->showKeyGoals();
    upgradesAndLevelUI->updateKeys();
}

bool LevelAndUpgradeManager::onBackKey() {
    // The screen's controller is hidden along with the upgrade windows, and then gets no keys of its own.
    return upgradesAndLevelUI->onBackKey();
}

void LevelAndUpgradeManager::loadScene(const std::string& name) {
    loadingScreen->load(name);
}

bool LevelAndUpgradeManager::goToMap(const MapScene& map) {
    const auto loader = AssetsLoadingScript::instance;
    if (!map.bundle || loader->isDownloadedSpecificLevelMapBundle[*map.bundle]) {
        loadScene(map.name);
        return true;
    }
    // Fetching it here would unload the very map that the player stands on.
    if (findMap(sceneName())->bundle) {
        goThroughLoadingScene(map);
        return true;
    }
    loader->LoadLevelMapDLCButton(*map.bundle);
    return false;
}

void LevelAndUpgradeManager::goThroughLoadingScene(const MapScene& map) {
    saved().setString(backToLevelName, map.name);
    loadScene("Loading Scene");
}

void LevelAndUpgradeManager::describe(Schema<LevelAndUpgradeManager>& schema) {
    schema.link("upgradesAndLevelUI", &LevelAndUpgradeManager::upgradesAndLevelUI)
        .link("levelManager", &LevelAndUpgradeManager::levelManager)
        .link("giftManager", &LevelAndUpgradeManager::giftManager)
        .link("upgradeItemsManager", &LevelAndUpgradeManager::upgradeItemsManager)
        .link("energyHandler", &LevelAndUpgradeManager::energyHandler)
        .link("loadingScreen", &LevelAndUpgradeManager::loadingScreen);
}

} // namespace marvoni
