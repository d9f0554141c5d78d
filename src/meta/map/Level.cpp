/*
 * Draws one level button on the map and starts its next job when pressed. playAnimations takes the
 * number of levels done and draws the button as locked, next or completed; a completed level may
 * credit its key on the way. This leaves the job to play in subLevelNumbers, which selectLevel
 * checks after the keys and the energy. A press that passes saves the choice and goes on to the
 * target screen, directly or by way of a table bundle. EventLevel loads its event's data instead
 * of the main game's.
 */
#include "meta/map/Level.h"

#include "core/GameEconomy.h"
#include "core/SoundManager.h"
#include "engine/Stage.h"
#include "engine/effects/Animator.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "meta/map/LevelManager.h"
#include "meta/map/UpgradesAndLevelUI.h"
#include "services/bundles/AssetsLoadingScript.h"

#include <algorithm>

namespace marvoni {

void Level::onCreate() {
    get<Button>()->addListener(this, [this] { selectLevel(); });
    particles->hide();
}

// With 4 levels done, level 5 is drawn as next, 1 to 4 as completed, and 6 onwards stay locked.
// The object's name has to begin with the level's number, or stoi throws.
void Level::playAnimations(int levelValue) {
    levelNumber = std::stoi(name());
    selfImage->picture = lockImage;
    // Comes before the completed drawing because it may mark the key as won, which creditKey looks
    // for.
    if (isGiftOpened)
        drawAsRevealed(levelValue);
    subLevelNumbers = progress().jobsDone(levelNumber);

    if (levelNumber - 1 == levelValue) {
        selfImage->picture = unlockLevelStone;
        markAsNext(true);
        keyAndButtonStatus();
    } else if (levelNumber <= levelValue) {
        drawAsCompleted();
    }
    // Follows the drawing, so that a key credited there is already in the count.
    showKeyStatus();
    text->setNumber(levelNumber);
}

void Level::showKeyStatus() {
    checkIsLevelOpen();
    if (keyStatus)
        keyStatus->text = std::to_string(std::min(progress().keysHeld(), slotKeys)) + "/" + std::to_string(slotKeys);
}

void Level::checkIsLevelOpen() {
    isOpen = progress().hasKeysFor(keysNeeded());
}

void Level::drawAsRevealed(int levelValue) {
    show();
    if (isAutoKeyAdded && levelNumber <= levelValue)
        progress().markKeyWon(levelNumber);
    pulse(this, 1.2f, 0.3f, 1, 0.3f);
    for (const auto& door : nextKeyDoor)
        door->show();
}

void Level::drawAsCompleted() {
    // creditKey returns true once for a level, so the key flies off once and not at each redraw.
    if (progress().creditKey(levelNumber)) {
        show();
        start(keyAddAnimation());
    }
    const int stars = subLevelNumbers;
    if (stars >= 1 && stars <= Progress::jobsPerLevel) {
        for (int star = 0; star < stars; ++star)
            starParent->child(star)->show();
        // Two jobs done show 2 stars and leave job 3 to play. Three leave 4, above jobsPerLevel,
        // which makes selectLevel say that no job is available.
        subLevelNumbers = stars + 1;
    }
    selfImage->picture = completeLevelStone;
    markAsNext(false);
    keyAndButtonStatus();
}

void Level::markAsNext(bool isNext) {
    for (const auto& mark : {profilePic, circle, particles})
        mark->setActive(isNext);
}

void Level::keyAndButtonStatus() {
    text->show();
    levelManager->changeScrollValue(this);
    // Enabled even when keys are lacking, so that a press can explain what is needed.
    get<Button>()->setEnabled(true);
    // A key credited just now is left to keyAddAnimation, which shows it after its wait.
    if (!progress().isKeyCredited(levelNumber))
        keyObject->show();
}

Routine Level::keyAddAnimation() {
    co_await wait(1);
    sounds().itemUnlockSound();
    keyObject->show();
    keyObject->get<Animator>()->stop();
    // Not awaited, so the key fades out while it moves.
    fadeTo(keyObject->image(), 0, 1);
    co_await moveLocallyTo(keyObject, keyMovePosition[0], 5);
    keyObject->hide();
    keyObject->setLocalPosition(keyMovePosition[1]);
}

void Level::selectLevel() {
    sounds().buttonSound();
    // A gift box may have credited a key since this button was drawn.
    checkIsLevelOpen();
    if (!isOpen)
        return ui->ShowWhyLevelCantOpen(keysNeeded(), true);
    if (economy().get(SET_GET_TOTAL_ENERGY_OF_GAME) <= 0)
        return ui->showEnergyLowMsg();
    if (subLevelNumbers > Progress::jobsPerLevel)
        return ui->showNoJobAvailableDialogue();

    chooseProgression();
    // Relies on the data that chooseProgression has just loaded. On failure the level and job are
    // not saved and no screen opens.
    if (!economy().initializeData(levelNumber, subLevelNumbers))
        return;
    saved().setInt(selectedLevelNumber, levelNumber);
    saved().setInt(selectedSubLevelNumber, subLevelNumbers);
    saved().setString(activeSceneName, sceneName);
    ui->sceneNameToLoad = sceneName;
    if (isBundleScene)
        loadBundleTables();
    else
        ui->showTargetScreen();
}

void Level::chooseProgression() const {
    economy().loadGameData();
}

void Level::loadBundleTables() {
    const auto bundle = tableBundleOf(sceneName);
    if (!bundle)
        return;
    const auto loader = AssetsLoadingScript::instance;
    // Tables that are not downloaded yet are requested instead, and this press does not open the
    // target screen here.
    if (loader->isDownloadedSpecificTableBundle[*bundle])
        ui->showTargetScreen();
    else
        loader->LoadTableDLCButton(*bundle);
}

void Level::describe(Schema<Level>& schema) {
    schema.link("levelManager", &Level::levelManager)
        .link("ui", &Level::ui)
        .field("starParent", &Level::starParent)
        .field("profilePic", &Level::profilePic)
        .field("circle", &Level::circle)
        .field("particles", &Level::particles)
        .field("nextKeyDoor", &Level::nextKeyDoor)
        .field("text", &Level::text)
        .field("keyObject", &Level::keyObject)
        .field("keyMovePosition", &Level::keyMovePosition)
        .state("levelNumber", &Level::levelNumber)
        .state("subLevelNumbers", &Level::subLevelNumbers)
        .field("requiredKeys", &Level::requiredKeys)
        .field("slotKeys", &Level::slotKeys)
        .field("sceneName", &Level::sceneName)
        .field("valueOfScroll", &Level::valueOfScroll)
        .field("isBundleScene", &Level::isBundleScene)
        .state("isOpen", &Level::isOpen)
        .field("isAutoKeyAdded", &Level::isAutoKeyAdded)
        .state("isGiftOpened", &Level::isGiftOpened)
        .field("completeLevelStone", &Level::completeLevelStone)
        .field("unlockLevelStone", &Level::unlockLevelStone)
        .field("lockImage", &Level::lockImage)
        .field("selfImage", &Level::selfImage)
        .field("keyStatus", &Level::keyStatus);
}

void EventLevel::chooseProgression() const {
    economy().loadEvent1Data();
    // Progress::ofSelectedEvent reads this name, so from here on the selected event is this
    // button's.
    saved().setString(selectedEventName, eventName);
}

void EventLevel::describe(Schema<EventLevel>& schema) {
    schema.field("requiredLetters", &EventLevel::requiredLetters)
        .field("slotLetters", &EventLevel::slotLetters)
        .field("eventName", &EventLevel::eventName);
}

} // namespace marvoni
