// The target screen: what the selected job demands, and the buttons to play it or to upgrade first.
#include "core/GameEconomy.h"
#include "core/SoundManager.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "meta/map/LevelAndUpgradeManager.h"
#include "meta/map/TargetCard.h"
#include "meta/map/UpgradeItemsManager.h"
#include "meta/map/UpgradesAndLevelUI.h"
#include "shift/boosts/BoostsManager.h"
#include "shift/screens/Dialog.h"
#include "tutorial/Tutorial.h"

namespace marvoni {
namespace {

// A prefix: the level number is appended, so that each level has a saved flag of its own.
constexpr Key upgradeHintWasShown = "isThisLEvelUpgradeClicked";
constexpr int firstLevelWithUpgrades = 3;
constexpr int lastLevelWithUpgradeHint = 8;

// Until the upgrade button has been tapped for the first time, the hint is due at every opening.
// After that it comes once a level, up to level 8: a player who has tapped it still sees the hint
// on a first visit to level 5, but not on the second, and not at level 9.
bool isUpgradeHintDue(int level) {
    return saved().getInt(upgradeClickedToturial) == 0 ||
           (level <= lastLevelWithUpgradeHint && saved().getInt(upgradeHintWasShown + level) == 0);
}

} // namespace

// Shows whatever job the economy holds at this moment, so the level has to be selected first. The
// caller also sets sceneNameToLoad, which the play button uses later and which is not touched
// here. Jobs count from 0 in the economy and from 1 on screen: level 4 with subLevelNumber 0 reads
// "LEVEL 4 - 1", and its boost is looked up under "4-1".
void UpgradesAndLevelUI::showTargetScreen() {
    const std::string level = std::to_string(economy().levelNumber);
    const std::string job = std::to_string(economy().subLevelNumber + 1);
    boostManager->updateBoosts();
    boostManager->showRecomendBoost(level + "-" + job);
    textForLevelNumber->text = "LEVEL " + level + " - " + job;
    showJobs();
    targetCard->showTargets(economy());
    promptForUpgrades();
    sounds().buttonSound();
    sounds().popUpSound();
    openDialog(targetScreen);
}

// With subLevelNumber 1 the first two stars are lit and the filler stands at 0.5; it is empty at 0
// and full at 2. A keyNumber that matches no index leaves all the key images disabled.
void UpgradesAndLevelUI::showJobs() {
    const int job = economy().subLevelNumber;
    for (int index = 0; index < std::ssize(levelCounterStars); ++index)
        levelCounterStars[index]->child(0)->setActive(index <= job);
    for (int index = 0; index < std::ssize(keysOnLevelTarget); ++index)
        keysOnLevelTarget[index]->setEnabled(index == economy().keyNumber);
    fillerOfLevelCounter->fillAmount = static_cast<float>(job) * 0.5f;
}

// An early return leaves both buttons as they are, so the play button gives up its place only when
// the upgrade button appears beside it. The question about the cards also refreshes them.
void UpgradesAndLevelUI::promptForUpgrades() {
    Tutorial::offTutorial();
    const int level = economy().levelNumber;
    if (level < firstLevelWithUpgrades || !levelAndUpgradeManager->upgradeItemsManager->shouldUpgradeButtonShow())
        return;
    if (isUpgradeHintDue(level)) {
        // Marked when the hint is shown, not when the player follows it.
        saved().setInt(upgradeHintWasShown + level, 1);
        Tutorial::typeWordOnDialogueOfCharacter("Tap on Upgrade Button", 0);
    }
    playButton->setLocalPosition(placeOfPlayButton->localPosition());
    upgradeButton->show();
    // The mark decides for itself whether to appear: the button is offered while any upgrade is
    // left, but marked only if one is worth a look now.
    upgradeButton->child(0)->get<ExclaimationAnimationHandler>()->shouldUpgradeButtonAnimate();
}

void UpgradesAndLevelUI::hideTargetScreen() {
    Tutorial::offTutorial();
    closeDialog(targetScreen, stepAside);
}

void UpgradesAndLevelUI::clickOnPlayButtonOfTargetScreen() {
    // A replay that was still waiting for energy is overtaken by this shift, and must not be offered after it.
    saved().setInt(shouldTargetScreenOn, 0);
    moveToLevelScene(sceneNameToLoad);
}

void UpgradesAndLevelUI::clickOnShowTargetContent() {
    sounds().buttonSound();
    // The same button opens and closes the caption.
    captionForShowTarget->setActive(!captionForShowTarget->isActive());
}

void UpgradesAndLevelUI::describeTargetScreen(Schema<UpgradesAndLevelUI>& schema) {
    using Self = UpgradesAndLevelUI;
    schema.state("sceneNameToLoad", &Self::sceneNameToLoad)
        .field("targetScreen", &Self::targetScreen)
        .field("textForLevelNumber", &Self::textForLevelNumber)
        .field("levelCounterStars", &Self::levelCounterStars)
        .field("keysOnLevelTarget", &Self::keysOnLevelTarget)
        .field("fillerOfLevelCounter", &Self::fillerOfLevelCounter)
        .link("targetCard", &Self::targetCard)
        .field("captionForShowTarget", &Self::captionForShowTarget)
        .field("playButton", &Self::playButton)
        .field("placeOfPlayButton", &Self::placeOfPlayButton)
        .field("upgradeButton", &Self::upgradeButton)
        .action("clickOnPlayButtonOfTargetScreen", &Self::clickOnPlayButtonOfTargetScreen)
        .action("clickOnShowTargetContent", &Self::clickOnShowTargetContent);
}

} // namespace marvoni
