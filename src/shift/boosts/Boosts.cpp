/*
 * Drives one button with which the player picks a power-up for a shift. On start it looks up its
 * kind by `powerUpIndex`, reads price, owned count and lock state, and restores an earlier choice.
 * A tap then drops the choice, shows the unlock requirement, hands over to `boostsManager` when
 * none is owned, or makes the choice. The choice lives in the saved `selectedKey`, with `isBuy` as
 * its copy on screen.
 */
#include "shift/boosts/Boosts.h"

#include "core/GameEconomy.h"
#include "core/SoundManager.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shift/boosts/BoostsManager.h"
#include "shift/boosts/PowerUp.h"
#include "tutorial/Tutorial.h"

#include <algorithm>

namespace marvoni {
namespace {

// The order here must match that of `powerUps`, since one index reads both: 2 gives the instant
// pack's price. An index past the last entry throws.
int gemPriceOf(int powerUpIndex) {
    const GameEconomy& prices = economy();
    const std::array byIndex{prices.priceOfNoAngryBoostPack, prices.priceOfNoBurntBoostPack,
                             prices.priceOfInstantBoostPack, prices.priceOfDoubeleCoinsBoostPack,
                             prices.priceOfAutoServeBoostPack};
    return byIndex.at(powerUpIndex);
}

} // namespace

void Boosts::describe(Schema<Boosts>& schema) {
    schema.link("boostsManager", &Boosts::boostsManager)
        .field("Recomended", &Boosts::Recomended)
        .field("changeImage", &Boosts::changeImage)
        .field("textForNumberOfBoosts", &Boosts::textForNumberOfBoosts)
        .field("textForStatemt", &Boosts::textForStatemt)
        .field("unlockReqString", &Boosts::unlockReqString)
        .field("recomendedLevels", &Boosts::recomendedLevels)
        .field("isMiniGame", &Boosts::isMiniGame)
        .state("priceOfBoost", &Boosts::priceOfBoost)
        .state("boostNumber", &Boosts::boostNumber)
        .state("numberOfBoostsAvailable", &Boosts::numberOfBoostsAvailable)
        .state("unlocked", &Boosts::unlocked)
        .state("isBuy", &Boosts::isBuy)
        .state("isFirstTry", &Boosts::isFirstTry)
        .action("clickOnBoost", &Boosts::clickOnBoost);
}

const PowerUp& Boosts::kind() const {
    return powerUps.at(powerUpIndex);
}

void Boosts::onStart() {
    boostNumber = kind().boostNumber;
    priceOfBoost = gemPriceOf(powerUpIndex);
    updateBoosts();
    // Has to follow `updateBoosts`, which has just written 0 into the same text.
    if (numberOfBoostsAvailable == 0)
        textForNumberOfBoosts->text = "+";
    // The saved level must be past the limit: with a limit of 5, level 5 is still locked and 6
    // opens it.
    unlocked = isMiniGame || saved().getInt(levelNumber) > kind().lockedUpToLevel;
    if (!unlocked)
        return;
    // A hint that names another button keeps the hand; this one is introduced on a later screen.
    if (!isMiniGame && saved().getInt(kind().firstUseKey) == 0 && !Tutorial::isShowingHint())
        introduce();
    image()->colour = {};
    image()->picture = changeImage;
    // A choice outlives the screen on which it was made.
    showChosen(isBuy || saved().getInt(kind().selectedKey) == 1);
}

// The key is saved before any tap, so the hint counts as given even if the player leaves without
// answering it.
void Boosts::introduce() {
    saved().setInt(kind().firstUseKey, 1);
    Tutorial::MoveHandOnPositionAndClick(object());
    isFirstTry = isPointedAt = true;
}

void Boosts::onDisable() {
    // Only while the hand is still here: another dialog may have taken it on the way.
    if (std::exchange(isPointedAt, false) && Tutorial::instance && Tutorial::instance->pointedAt == object())
        Tutorial::offTutorial();
}

void Boosts::clickOnBoost() {
    sounds().buttonSound();
    Tutorial::offTutorial();
    isPointedAt = false;
    updateBoosts();
    // Tested first, so that a chosen boost can be dropped even when the fresh count is 0.
    if (isBuy)
        unBoostItem();
    else if (!unlocked)
        boostsManager->showInformation(unlockReqString);
    else if (numberOfBoostsAvailable < 1)
        boostsManager->clickOnBoosts(this, isFirstTry);
    else
        boostItem();
}

// Only marks the choice; the owned count is not reduced here.
void Boosts::boostItem() {
    saved().setInt(kind().selectedKey, 1);
    showChosen(true);
}

void Boosts::unBoostItem() {
    saved().setInt(kind().selectedKey, 0);
    updateBoosts();
    showChosen(false);
}

void Boosts::updateBoosts() {
    numberOfBoostsAvailable = economy().get(kind().owned);
    textForNumberOfBoosts->setNumber(numberOfBoostsAvailable);
}

// Shows the boost as chosen without touching the saved choice, and blocks further taps.
void Boosts::boostItemUnderUse() {
    get<Button>()->interactable = false;
    showChosen(true);
}

// Relies on the order of the children: the first is the chosen look, the second the unchosen one.
void Boosts::showChosen(bool chosen) {
    isBuy = chosen;
    child(0)->setActive(chosen);
    child(1)->setActive(!chosen);
}

void Boosts::showRecomendIfNeeded(const std::string& level) {
    Recomended->setActive(std::ranges::find(recomendedLevels, level) != recomendedLevels.end());
}

} // namespace marvoni
