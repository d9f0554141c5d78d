/*
 * Pays for and records the end of a restaurant shift, and leaves the dialogs to `LevelEnd`. On a
 * win the gems and the progress are stored first; the base class then opens the dialog and starts
 * `countTotalCoins`, which reveals what was already paid. A video reward rolls the coin line again
 * for the doubled sum. Progress keys are built from the level and, in an event, the event's name,
 * which keeps the two kinds of level apart.
 */
#include "shift/screens/GameComplete.h"

#include "core/GameConstants.h"
#include "core/GameEconomy.h"
#include "core/SoundManager.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "services/AnalyticsInit.h"
#include "shift/Table.h"
#include "shift/screens/ShiftScreen.h"

#include <array>

namespace marvoni {
namespace {

constexpr std::array gemsByJob{2, 3, 5};
enum Line { coinsLine, gemsLine, keyLine, comboLine };

} // namespace

void GameComplete::describe(Schema<GameComplete>& schema) {
    schema.field("nextButtons", &GameComplete::nextButtons)
        .field("nextButtonPos", &GameComplete::nextButtonPos)
        .field("jobStars", &GameComplete::jobStars)
        .field("keyText", &GameComplete::keyText)
        .field("letterSprite", &GameComplete::letterSprite)
        .field("comboText", &GameComplete::comboText)
        .field("sideTargetSprite", &GameComplete::sideTargetSprite)
        .state("randomGemsToAdd", &GameComplete::randomGemsToAdd)
        .action("openSocialPage", &GameComplete::openSocialPage);
}

Ref<Table> GameComplete::restaurant() const {
    return table.as<Table>();
}

void GameComplete::levelCompleted() {
    // Jobs count from 0, so job 1 pays 3 gems, and a number past 2 makes `at` throw. It is set
    // before the base method starts the routine that shows it.
    randomGemsToAdd = gemsByJob.at(restaurant()->subLevelNumber);
    economy().add(SET_GET_TOTAL_GEMS_OF_GAME, randomGemsToAdd);
    storeProgress();
    saved().setInt(coinsAndGemsAnimationPlay, 1);
    logLevelResult(true, table->levelNumber, restaurant()->subLevelNumber + 1);
    // Stars up to and including this job light up: for job 1, the first two.
    for (int job = 0; const auto& star : jobStars)
        star->setActive(job++ <= restaurant()->subLevelNumber);
    if (restaurant()->isEventTable)
        combinationOfReward.at(keyLine)->image()->picture = letterSprite;
    LevelEnd::levelCompleted();
}

void GameComplete::storeProgress() {
    const Table& shift = *restaurant();
    const std::string level = std::to_string(shift.levelNumber);
    const std::string event = shift.isEventTable ? saved().getString(selectedEventName, event1Name) : "";
    const std::string highestLevel = GameConstants::levelNumber + event;
    // Raised but not lowered, so replaying an earlier level keeps the highest one.
    if (saved().getInt(highestLevel) < shift.levelNumber)
        saved().setInt(highestLevel, shift.levelNumber);
    saved().setInt((shift.isEventTable ? eventLettersGot : keyGot) + event + level, shift.targetLKeys);
    saved().setInt(highestLevel + subLevels + level, shift.subLevelNumber + 1);
}

Routine GameComplete::countTotalCoins() {
    co_await countUp(table->currentCoins);
    co_await popLine(gemsLine);
    // The ways on appear after the coins, so the player need not sit through the remaining lines.
    for (const auto& button : nextButtons)
        button->show();
    gemsText->setNumber(randomGemsToAdd);
    co_await settleLine(gemsLine);

    sounds().itemUnlockSound();
    co_await popLine(keyLine);
    keyText->setNumber(restaurant()->targetLKeys);
    co_await settleLine(keyLine);

    sounds().itemUnlockSound();
    co_await popLine(comboLine);
    comboText->text = "+" + std::to_string(restaurant()->getComboCoins());
    co_await settleLine(comboLine);
}

Routine GameComplete::countUp(int coins) {
    constexpr int randomTicks = 19;
    co_await popLine(coinsLine);
    // Not awaited, so the line shrinks back while the numbers roll.
    start(settleLine(coinsLine));
    // Nineteen passing numbers at 0.1 seconds each take about 1.9 seconds before the true sum is
    // shown.
    for (int tick = 0; tick < randomTicks; ++tick) {
        sounds().coinsCountSound(0.5f);
        totalCoinsText->setNumber(coins > 0 ? randomInt(0, coins) : 0);
        co_await wait(0.1f);
    }
    sounds().coinsCountSound(0.5f);
    totalCoinsText->setNumber(coins);
    sounds().coinsAddSound();
}

void GameComplete::levelFailed() {
    logLevelResult(false, table->levelNumber, restaurant()->subLevelNumber + 1);
    economy().subtract(SET_GET_TOTAL_ENERGY_OF_GAME, 1);
    sideTarget->setPictureAtNativeSize(sideTargetSprite.at(table->sideTarget));
    LevelEnd::levelFailed();
}

void GameComplete::rewardOnRewardedVideo() {
    // A shift that earned 150 coins brings 300 more.
    const int reward = 2 * table->currentCoins;
    start(countUp(reward));
    economy().add(SET_GET_TOTAL_COINS_OF_GAME, reward);
    table->uiManager->showCoins();
    sounds().coinsCountSound();
    nextButtons.at(1)->hide();
    nextButtons.at(0)->setPosition(nextButtonPos->position());
}

void GameComplete::clickOnReplay() {
    // Saved before the base method, which goes on to change the scene.
    saved().setInt(selectedSubLevelNumber, restaurant()->subLevelNumber);
    LevelEnd::clickOnReplay();
}

void GameComplete::openSocialPage() {
    sounds().buttonSound();
}

} // namespace marvoni
