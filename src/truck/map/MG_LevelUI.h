// The screen of the truck's map: the target screen, the reward for every tenth level, and the ways out.
#pragma once

#include "services/ads/RewardPayee.h"
#include "shift/screens/UI.h"

namespace marvoni {

class MG_LevelSceneManager;
class TargetCard;

class MG_LevelUI : public UI, public RewardPayee {
public:
    Ref<MG_LevelSceneManager> levelSceneManager;

    Ref<Object> targetScreen;
    Ref<Text> textForLevelNumber;
    Ref<TargetCard> targetCard;
    Ref<Object> captionForShowTarget;
    /// What the play button opens.
    std::string sceneNameToLoad;

    Ref<Object> rewardDialogue;
    /// Collect, and the video.
    std::vector<Ref<Object>> rewardDialogueButton;
    Ref<Image> rewardImage;
    // A picture and a list of contents for each kind of reward.
    std::vector<Picture> rewards;
    std::vector<Ref<Object>> rewardsInformations;
    int loadRwardNum = 0;

    void showTargetScreen() override;
    void hideTargetScreen() override;
    void clickOnPlayButtonOfTargetScreen();
    void clickOnShowTargetContent();
    void clickOnCrossButtonOfDialogue(Ref<Object> dialogue);

    /// Draws a kind of reward, and offers it if one is due.
    void loadRewards();
    void clickOnCollectReward();
    void rewardOnRewardedVideo() override;

    /// To the map of the player's own progression.
    void clickOnBackButton();
    void clickOnHomeButton() override;
    void goToMainMenu();
    void moveToLevelScene(const std::string& sceneName);

    static void describe(Schema<MG_LevelUI>& schema);

private:
    void payReward(int times);
};

} // namespace marvoni
