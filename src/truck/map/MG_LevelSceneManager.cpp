/*
 * Starts the truck's map in a fixed sequence, first the music, then the balances, the road, the
 * reward and the shop's button, and passes scene changes on to the loading panel.
 */
#include "truck/map/MG_LevelSceneManager.h"

#include "core/SoundManager.h"
#include "engine/objects/Schema.h"
#include "services/store/Shop.h"
#include "shift/screens/LoadingPanel.h"
#include "truck/map/MG_LevelManager.h"
#include "truck/map/MG_LevelUI.h"

namespace marvoni {

void MG_LevelSceneManager::describe(Schema<MG_LevelSceneManager>& schema) {
    schema.link("upgradesAndLevelUI", &MG_LevelSceneManager::upgradesAndLevelUI)
        .link("levelManager", &MG_LevelSceneManager::levelManager)
        .link("loadingScreen", &MG_LevelSceneManager::loadingScreen);
}

void MG_LevelSceneManager::onStart() {
    sounds().changeTrack(sounds().levelSelectionMusic);
    upgradesAndLevelUI->showCoins();
    upgradesAndLevelUI->showGems();
    levelManager->playAnimationsOfLevel();
    // Draws a kind of reward for this visit, and may open its dialogue over the map.
    upgradesAndLevelUI->loadRewards();
    upgradesAndLevelUI->shopDialogue->get<Shop>()->offButtonOfRemoveAds();
}

void MG_LevelSceneManager::loadScene(const std::string& sceneName) {
    loadingScreen->load(sceneName);
}

} // namespace marvoni
