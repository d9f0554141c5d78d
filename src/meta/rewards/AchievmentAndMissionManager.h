// The map's panel of achievements and missions, one tab for each.
#pragma once

#include "engine/objects/Component.h"

#include <array>

namespace marvoni {

class Achievment;
class UpgradesAndLevelUI;

class AchievmentAndMissionManager : public Component {
public:
    Ref<UpgradesAndLevelUI> ui;
    Ref<Object> missionAndAchievmentDialogue;
    /// The tabs' pages, their headers, and a header's look when chosen and when not.
    std::vector<Ref<Object>> achievmentsAndMissions;
    std::vector<Ref<Image>> achievmentsAndMissionsImages;
    std::array<Picture, 2> whiteAndBlackSprites;
    std::vector<Ref<Achievment>> achivemnets;

    void clickOnAchievmentButton();
    void clickOnEnableMode(int number);
    void loadMissionsAndAchievments();
    void pushDownCompletedAchiements();
    void showReward();

    void onStart() override { loadMissionsAndAchievments(); }
    static void describe(Schema<AchievmentAndMissionManager>& schema);
};

} // namespace marvoni
