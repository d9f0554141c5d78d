// The end of a restaurant's shift. A win stores the level's progress and pays its gems, and a video pays twice its
// coins on top; a loss costs one energy.
#pragma once

#include "services/ads/RewardPayee.h"
#include "shift/screens/LevelEnd.h"

namespace marvoni {

class Table;

class GameComplete : public LevelEnd, public RewardPayee {
public:
    /// The way on, the video button, and any others.
    std::vector<Ref<Object>> nextButtons;
    /// Where the first of them goes once the video button has gone.
    Ref<Object> nextButtonPos;
    /// One for each of a level's jobs.
    std::vector<Ref<Object>> jobStars;
    Ref<Text> keyText;
    /// What an event's levels show in place of the key.
    Picture letterSprite;
    Ref<Text> comboText;
    /// By side target.
    std::vector<Picture> sideTargetSprite;
    /// The gems that this shift paid.
    int randomGemsToAdd = 0;

    void levelCompleted() override;
    void levelFailed() override;
    void rewardOnRewardedVideo() override;
    void clickOnReplay() override;
    void openSocialPage();

    static void describe(Schema<GameComplete>& schema);

private:
    Ref<Table> restaurant() const;
    void storeProgress();
    Routine countTotalCoins() override;
    Routine countUp(int coins);
};

} // namespace marvoni
