/*
 * Opening a map runs through playAnimationsOfLevel, which reads how many levels are done, redraws
 * the buttons with that count and then deals with two saved requests: the reward fly-in and the
 * replay. Both look their level up by number among the buttons of the selected progression, and
 * both come to nothing when it has no button here. The fly-in and the stepped scroll run as
 * routines that go on after the call that started them has returned.
 */
#include "meta/map/LevelManager.h"

#include "core/GameEconomy.h"
#include "core/SoundManager.h"
#include "engine/Stage.h"
#include "engine/effects/Animator.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "meta/map/Level.h"
#include "meta/map/UpgradesAndLevelUI.h"

namespace marvoni {
namespace {

// Pieces and places are paired by index, so `places` needs a child for every piece. Both parents
// move to the centre before the loop reads any position, since the children are carried along with
// them.
void spreadPieces(Ref<Object> pieces, Ref<Object> places, Vec2 centre) {
    places->setPosition(centre);
    pieces->setPosition(centre);
    for (int index = 0; index < pieces->childCount(); ++index) {
        pieces->child(index)->setPosition(places->child(index)->position());
        pieces->child(index)->show();
    }
}

} // namespace

void LevelManager::playAnimationsOfLevel() {
    levelsDone = Progress::selected().levelsDone();
    for (const auto& button : buttons())
        button->playAnimations(levelsDone);
    flyInLastReward();
    activeTargetScreenOnLEvelFail();
}

void LevelManager::showKeyGoals() {
    for (const auto& button : buttons())
        button->showKeyStatus();
}

const std::vector<Ref<Level>>& LevelManager::buttons() const {
    return Progress::selected().isEvent() ? eventLevels : level;
}

Ref<Level> LevelManager::buttonOf(int levelNumber) const {
    for (const auto& button : buttons())
        if (button->levelNumber == levelNumber)
            return button;
    return nullptr;
}

void LevelManager::flyInLastReward() {
    if (saved().getInt(coinsAndGemsAnimationPlay) != 1)
        return;
    // Cleared before the lookup, so the reward flies at most once, even when its level has no
    // button on this map.
    saved().setInt(coinsAndGemsAnimationPlay, 0);
    // The menu overwrites the selection, so after a restart it may name a level of another map.
    if (const auto button = buttonOf(saved().getInt(selectedLevelNumber))) {
        // Scrolled here and not inside the routine, because enableLevels reads the bar right after
        // playAnimationsOfLevel and puts that value back once the gift boxes have redrawn.
        changeScrollValue(button);
        start(setPosAnimationOfCoinsAndGems(button));
    }
}

void LevelManager::activeTargetScreenOnLEvelFail() {
    if (saved().getInt(shouldTargetScreenOn) != 1)
        return;
    // The request is saved, but the level's definition and its bundle last only as long as the run.
    const auto button = buttonOf(economy().levelNumber);
    const std::string scene = saved().getString(activeSceneName);
    const bool canReplay = button && button->sceneName == scene && sceneExists(scene);
    // Without energy the request stays saved, and the next opening of a map tries again. In the
    // other cases it is dropped below, also when the replay has become impossible.
    if (canReplay && economy().get(SET_GET_TOTAL_ENERGY_OF_GAME) <= 0)
        return;
    saved().setInt(shouldTargetScreenOn, 0);
    if (canReplay) {
        ui->sceneNameToLoad = scene;
        ui->showTargetScreen();
    }
}

Routine LevelManager::setPosAnimationOfCoinsAndGems(Ref<Level> button) {
    co_await wait(1);
    spreadPieces(coinsForAnimation, coinsForAnimationPos, button->position());
    spreadPieces(gemsForAnimation, gemsForAnimationPos, button->position());
    start(flyPieces(coinsForAnimation, ui->coinsForShowOnBar.front()));
    start(flyPieces(gemsForAnimation, ui->gemsForShowOnBar.front()));
}

// Sends the pieces one after another: each leaves when the flight time of the one before is over.
// Five pieces so take between 1.5 and 3 seconds. A piece is hidden on arrival, and spreadPieces
// shows it again for the next reward.
Routine LevelManager::flyPieces(Ref<Object> pieces, Ref<Node> barIcon) {
    for (const auto& piece : pieces->children()) {
        const float seconds = randomFloat(0.3f, 0.6f);
        moveTo(piece, barIcon->position(), seconds).then([piece, barIcon] {
            barIcon->get<Animator>()->play();
            piece->hide();
        });
        co_await wait(seconds);
    }
}

void LevelManager::changeScrollValue(Ref<Level> button) {
    scrollValueBar->setValue(button->valueOfScroll);
}

void LevelManager::levelScroll(float value) {
    start(changeValueOfScroll(value));
}

Routine LevelManager::changeValueOfScroll(float target) {
    for (float value = scrollValueBar->value(); value < target; value += 0.1f) {
        scrollValueBar->setValue(value);
        co_await wait(0.1f);
    }
    scrollValueBar->setValue(target);
}

void LevelManager::addCoins(int amount) {
    sounds().coinsSubtractSound();
    economy().add(SET_GET_TOTAL_COINS_OF_GAME, amount);
    ui->showCoins();
}

void LevelManager::describe(Schema<LevelManager>& schema) {
    schema.link("ui", &LevelManager::ui)
        .field("level", &LevelManager::level)
        .field("eventLevels", &LevelManager::eventLevels)
        .field("scrollValueBar", &LevelManager::scrollValueBar)
        .field("coinsForAnimation", &LevelManager::coinsForAnimation)
        .field("gemsForAnimation", &LevelManager::gemsForAnimation)
        .field("coinsForAnimationPos", &LevelManager::coinsForAnimationPos)
        .field("gemsForAnimationPos", &LevelManager::gemsForAnimationPos)
        .state("levelsDone", &LevelManager::levelsDone)
        .action("levelScroll", &LevelManager::levelScroll)
        .action("addCoins", &LevelManager::addCoins);
}

} // namespace marvoni
