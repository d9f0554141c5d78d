/*
 * Draws one stop according to the number of levels done and starts its level when tapped. The next
 * stop to play also calls back to the level manager, which scrolls the road and drives the truck
 * there.
 */
#include "truck/map/MG_Level.h"

#include "core/SoundManager.h"
#include "core/keys/SavedState.h"
#include "engine/Stage.h"
#include "engine/effects/Animator.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "truck/MG_GameEconomy.h"
#include "truck/map/MG_LevelManager.h"

namespace marvoni {

void MG_Level::describe(Schema<MG_Level>& schema) {
    schema.link("levelManager", &MG_Level::levelManager)
        .field("vehiclePos", &MG_Level::vehiclePos)
        .field("sceneName", &MG_Level::sceneName)
        .field("completeLevelStone", &MG_Level::completeLevelStone)
        .field("unlockLevelStone", &MG_Level::unlockLevelStone)
        .state("levelNumber", &MG_Level::levelNumber)
        .action("selectLevel", &MG_Level::selectLevel);
}

void MG_Level::playAnimations(int levelsDone) {
    // The object's name must begin with a number, or std::stoi throws.
    levelNumber = std::stoi(name());
    child(0)->get<Text>()->setNumber(levelNumber);
    // With 5 levels done, stops 1 to 6 show their number: 1 to 5 get the completed stone, 6 the
    // unlocked one. From 7 on the number is hidden and the stone keeps its look.
    child(0)->setActive(levelNumber - 1 <= levelsDone);
    if (levelNumber <= levelsDone) {
        image()->picture = completeLevelStone;
    } else if (levelNumber - 1 == levelsDone) {
        image()->picture = unlockLevelStone;
        get<Button>()->interactable = true;
        get<Animator>()->play();
        levelManager->changeScrollValue(this);
    }
}

void MG_Level::selectLevel() {
    sounds().buttonSound();
    // Reading the level comes first, so a failure leaves the saved choice untouched and opens
    // nothing.
    if (!MG_GameEconomy::instance->initializeData(levelNumber))
        return;
    saved().setInt(selectedLevelNumber, levelNumber);
    saved().setString(activeSceneName, sceneName);
    levelManager->openLevel(sceneName);
}

} // namespace marvoni
