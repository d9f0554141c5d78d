/*
 * Shows the result of a shift and leads back to the level scene. Both endings refresh the gem and
 * coin display, replace the music with a sound, fill in their dialog and open it, then count the
 * end with the ads and call the save notice. A win also starts `countTotalCoins`, which a subclass
 * can build from `popLine` and `settleLine`. The ways out all end in `clickOnHome`; a replay first
 * leaves its level in the save.
 */
#include "shift/screens/LevelEnd.h"

#include "core/SaveNotice.h"
#include "core/SoundManager.h"
#include "core/keys/SavedState.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "services/ads/OrvaneAds.h"
#include "shift/ShiftController.h"
#include "shift/screens/Dialog.h"
#include "shift/screens/ShiftScreen.h"

namespace marvoni {
namespace {

constexpr Pop grandOpening{1.2f, 0.3f, 1, 0.3f};
constexpr float secondsPerReveal = 0.2f;

} // namespace

void LevelEnd::describe(Schema<LevelEnd>& schema) {
    schema.link("table", &LevelEnd::table)
        .field("levelCompleteDialogue", &LevelEnd::levelCompleteDialogue)
        .field("levelFailDialogue", &LevelEnd::levelFailDialogue)
        .field("levelText", &LevelEnd::levelText)
        .field("combinationOfReward", &LevelEnd::combinationOfReward)
        .field("totalCoinsText", &LevelEnd::totalCoinsText)
        .field("gemsText", &LevelEnd::gemsText)
        .field("starsParticles", &LevelEnd::starsParticles)
        .field("targetImageSprite", &LevelEnd::targetImageSprite)
        .field("targetImageOnLevelFail", &LevelEnd::targetImageOnLevelFail)
        .field("targetTextForLevelFail", &LevelEnd::targetTextForLevelFail)
        .field("earnedCoinsOnLevelFail", &LevelEnd::earnedCoinsOnLevelFail)
        .field("sideTarget", &LevelEnd::sideTarget)
        .action("clickOnReplay", &LevelEnd::clickOnReplay)
        .action("clickOnHome", &LevelEnd::clickOnHome)
        .action("clickOnNext", &LevelEnd::clickOnNext);
}

// An override has to set what `countTotalCoins` shows before it calls this, because the routine is
// started here.
void LevelEnd::levelCompleted() {
    table->uiManager->showGemsAndCoins();
    sounds().stopMusic();
    sounds().levelCompleteSound();
    levelText.at(0)->text = "Level " + table->levelName(" - ");
    openDialog(levelCompleteDialogue, grandOpening);
    start(countTotalCoins());
    for (const auto& particles : starsParticles)
        particles->show();
    OrvaneAds::countLevelEnd();
    SaveNotice::remind();
}

void LevelEnd::levelFailed() {
    table->uiManager->showGemsAndCoins();
    sounds().stopMusic();
    sounds().levelFailSound();
    levelText.at(1)->text = "Level " + table->levelName(" - ");
    earnedCoinsOnLevelFail->setNumber(table->currentCoins);
    sideTarget->setActive(table->sideTarget != SideTarget::none);
    // Indexed by the task, so a task without a picture makes `at` throw.
    targetImageOnLevelFail->picture = targetImageSprite.at(table->currentTask);
    targetTextForLevelFail.at(0)->setNumber(table->progress());
    targetTextForLevelFail.at(1)->text = "/" + std::to_string(table->target());
    // Time stops once the dialog has settled, 0.3 + 0.3 = 0.6 seconds after it starts to open.
    openDialog(levelFailDialogue, grandOpening, [] { setTimeScale(0); });
    OrvaneAds::countLevelEnd();
    SaveNotice::remind();
}

// `scaleTo` runs on its own; the wait of the same length is what holds the caller back until it is
// done. A pop and a settle take 0.2 + 0.2 = 0.4 seconds together.
Routine LevelEnd::popLine(int line) {
    combinationOfReward.at(line)->show();
    scaleTo(combinationOfReward.at(line), 1.2f, secondsPerReveal);
    co_await wait(secondsPerReveal);
}

Routine LevelEnd::settleLine(int line) {
    scaleTo(combinationOfReward.at(line), 1.f, secondsPerReveal);
    co_await wait(secondsPerReveal);
}

void LevelEnd::clickOnReplay() {
    // Saved before `clickOnHome`, which changes the scene.
    saved().setInt(shouldTargetScreenOn, 1);
    saved().setInt(selectedLevelNumber, table->levelNumber);
    clickOnHome();
}

void LevelEnd::clickOnHome() {
    sounds().buttonSound();
    table->changeScene(table->levelSceneName);
}

} // namespace marvoni
