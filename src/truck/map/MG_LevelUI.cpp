/*
 * Runs the dialogues of the truck's map and the ways out of it. On arrival `loadRewards` draws a
 * kind of reward and opens its dialogue if one is due; collecting pays that kind once, and the
 * video then pays it twice more. `loadRwardNum` carries the draw from the picture to the payment,
 * so it must not change in between. Scene changes go through the scene manager, while a map whose
 * bundle is not downloaded goes to the bundle loader.
 */
#include "truck/map/MG_LevelUI.h"

#include "core/GameEconomy.h"
#include "core/SoundManager.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "meta/MapScenes.h"
#include "meta/Progress.h"
#include "meta/map/TargetCard.h"
#include "services/ads/OrvaneAds.h"
#include "services/bundles/AssetsLoadingScript.h"
#include "services/store/Goods.h"
#include "shift/boosts/BoostsManager.h"
#include "shift/screens/Dialog.h"
#include "truck/MG_GameEconomy.h"
#include "truck/map/MG_LevelSceneManager.h"

namespace marvoni {
namespace {

constexpr Key mainMenu = "Main Menu";
constexpr Key lastRewardedLevel = "LastRewardedLevel_MG";
constexpr int levelsPerReward = 10;
enum { collectButton, videoButton };

// The index is the kind of reward. The scene's `rewards` and `rewardsInformations` must keep this
// order, or the dialogue would show one thing and `payReward` grant another.
constexpr std::array<Goods, 4> rewardKinds{{
    {.gems = 20, .instCook = 2, .noAngry = 2, .autoServe = 2},
    {.gems = 25, .stopBurner = 2, .doubleCoins = 2, .addCustomers = 2},
    {.gems = 30, .secondChance = 2, .candies = 2, .increaseTime = 2},
    {.gems = 40},
}};

} // namespace

void MG_LevelUI::describe(Schema<MG_LevelUI>& schema) {
    using Self = MG_LevelUI;
    schema.link("levelSceneManager", &Self::levelSceneManager)
        .link("targetCard", &Self::targetCard)
        .field("targetScreen", &Self::targetScreen)
        .field("textForLevelNumber", &Self::textForLevelNumber)
        .field("captionForShowTarget", &Self::captionForShowTarget)
        .field("rewardDialogue", &Self::rewardDialogue)
        .field("rewardDialogueButton", &Self::rewardDialogueButton)
        .field("rewardImage", &Self::rewardImage)
        .field("rewards", &Self::rewards)
        .field("rewardsInformations", &Self::rewardsInformations)
        .state("sceneNameToLoad", &Self::sceneNameToLoad)
        .state("loadRwardNum", &Self::loadRwardNum)
        .action("clickOnPlayButtonOfTargetScreen", &Self::clickOnPlayButtonOfTargetScreen)
        .action("clickOnShowTargetContent", &Self::clickOnShowTargetContent)
        .action("clickOnCrossButtonOfDialogue", &Self::clickOnCrossButtonOfDialogue)
        .action("clickOnCollectReward", &Self::clickOnCollectReward)
        .action("clickOnBackButton", &Self::clickOnBackButton)
        .action("goToMainMenu", &Self::goToMainMenu)
        .action("moveToLevelScene", &Self::moveToLevelScene);
}

void MG_LevelUI::showTargetScreen() {
    // The level must already be chosen here, as the number, the recommended boost and the targets
    // are read from it.
    const MG_GameEconomy& level = *MG_GameEconomy::instance;
    const std::string number = std::to_string(level.levelNumber);
    boostManager->updateBoosts();
    boostManager->showRecomendBoost(number);
    textForLevelNumber->text = "LEVEL " + number;
    targetCard->showTargets(level);
    sounds().buttonSound();
    sounds().popUpSound();
    openDialog(targetScreen);
}

void MG_LevelUI::hideTargetScreen() {
    closeDialog(targetScreen, stepAside);
}

void MG_LevelUI::clickOnPlayButtonOfTargetScreen() {
    // Nothing in this class fills `sceneNameToLoad`, so it has to be set before the play button is
    // tapped.
    moveToLevelScene(sceneNameToLoad);
}

void MG_LevelUI::clickOnShowTargetContent() {
    sounds().buttonSound();
    captionForShowTarget->setActive(!captionForShowTarget->isActive());
}

void MG_LevelUI::clickOnCrossButtonOfDialogue(Ref<Object> dialogue) {
    sounds().buttonSound();
    sounds().popDownSound();
    // Folds the caption away whichever dialogue closes, so that it does not stay open for the next
    // target screen.
    closeDialog(dialogue, shrinkAway, [this] { captionForShowTarget->hide(); });
}

void MG_LevelUI::loadRewards() {
    loadRwardNum = randomInt(0, int(rewardKinds.size()));
    rewardImage->picture = rewards.at(loadRwardNum);
    for (int kind = 0; kind < std::ssize(rewardsInformations); ++kind)
        rewardsInformations[kind]->setActive(kind == loadRwardNum);
    const int levelsDone = saved().getInt(levelNumber_MG);
    // With 20 levels done and 10 last rewarded, the remainder is 0 and 20 > 10, so the dialogue
    // opens. Once 20 is stored, 20 > 20 fails and it stays shut; at 23 the remainder is 3.
    if (levelsDone % levelsPerReward == 0 && levelsDone > saved().getInt(lastRewardedLevel))
        showDialogue(rewardDialogue);
}

void MG_LevelUI::payReward(int times) {
    sounds().buttonSound();
    sounds().itemUnlockSound();
    // For kind 0, two rounds grant 20 gems twice, 40 in all, and each of its boosts twice as well.
    for (int paid = 0; paid < times; ++paid)
        rewardKinds.at(loadRwardNum).grant();
    showGems();
    updateBoosterText();
}

void MG_LevelUI::clickOnCollectReward() {
    // Stored with the first payment, so a player who skips the video is not offered the same level
    // again on the next visit.
    saved().setInt(lastRewardedLevel, saved().getInt(levelNumber_MG));
    payReward(1);
    rewardDialogueButton.at(collectButton)->hide();
    rewardDialogueButton.at(videoButton)->show();
}

void MG_LevelUI::rewardOnRewardedVideo() {
    payReward(2);
    rewardDialogueButton.at(videoButton)->hide();
    // Closes by the same route as the cross, with its sounds and the caption hidden.
    clickOnCrossButtonOfDialogue(rewardDialogue);
}

void MG_LevelUI::clickOnBackButton() {
    sounds().buttonSound();
    OrvaneAds::Hide_Banner();
    const Progress progress = Progress::selected();
    // An event has a map for whatever number is done, but the main road may have none, and then
    // the player stays here.
    const MapScene* map = progress.isEvent() ? &eventMapFor(progress.levelsDone()) : mainMapFor(progress.levelsDone());
    if (!map)
        return;
    const auto bundles = AssetsLoadingScript::instance;
    // A map without a bundle loads at once. The first test also guards the second, which reads the
    // bundle's number.
    if (map->bundle && !bundles->isDownloadedSpecificLevelMapBundle.at(*map->bundle))
        bundles->LoadLevelMapDLCButton(*map->bundle);
    else
        levelSceneManager->loadScene(map->name);
}

void MG_LevelUI::clickOnHomeButton() {
    UI::clickOnHomeButton();
    levelSceneManager->loadScene(mainMenu);
}

void MG_LevelUI::goToMainMenu() {
    moveToLevelScene(mainMenu);
}

void MG_LevelUI::moveToLevelScene(const std::string& sceneName) {
    sounds().buttonSound();
    levelSceneManager->loadScene(sceneName);
}

} // namespace marvoni
