// One row of the achievements and missions panel: a goal, the progress towards it, and a reward to claim once.
#pragma once

#include "engine/objects/Component.h"

#include <array>

namespace marvoni {

class AchievmentAndMissionManager;
class Text;

class Achievment : public Component {
public:
    Ref<AchievmentAndMissionManager> achievmentAnMissionManager;
    Ref<Object> claimButton;
    Ref<Object> claimedMark;
    Ref<Text> nameOfAcievmentOrMission;
    Ref<Text> discription;
    Ref<Text> statusText;
    /// Gems, then coins.
    std::array<Ref<Text>, 2> gemsAndCoindReward;
    Ref<Image> filler;
    /// The name is also the key of the saved counter that measures the progress.
    std::array<std::string, 2> nameAndDiscription;
    int gemsReward = 0;
    int coinsReward = 0;
    int total = 1;

    bool isClaimed() const;
    void updateAchievments();
    void clickOnClaimButton();

    static void describe(Schema<Achievment>& schema);

private:
    std::string claimKey() const { return "Claimed_" + nameAndDiscription[0]; }
};

} // namespace marvoni
