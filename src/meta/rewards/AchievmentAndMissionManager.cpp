/*
 * Switches between the tabs of the achievements panel and keeps its rows in order. A tab change
 * redraws the rows of every tab, and each row calls back into pushDownCompletedAchiements, so the
 * order is settled again after each row. A claimed reward comes back here to refresh the currency
 * display.
 */
#include "meta/rewards/AchievmentAndMissionManager.h"

#include "core/SoundManager.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "meta/map/UpgradesAndLevelUI.h"
#include "meta/rewards/Achievment.h"
#include "shift/screens/Dialog.h"

namespace marvoni {

void AchievmentAndMissionManager::describe(Schema<AchievmentAndMissionManager>& schema) {
    using Self = AchievmentAndMissionManager;
    schema.link("ui", &Self::ui)
        .field("missionAndAchievmentDialogue", &Self::missionAndAchievmentDialogue)
        .field("achievmentsAndMissions", &Self::achievmentsAndMissions)
        .field("achievmentsAndMissionsImages", &Self::achievmentsAndMissionsImages)
        .field("whiteAndBlackSprites", &Self::whiteAndBlackSprites)
        .link("achivemnets", &Self::achivemnets)
        .action("clickOnAchievmentButton", &Self::clickOnAchievmentButton)
        .action("clickOnEnableMode", &Self::clickOnEnableMode);
}

void AchievmentAndMissionManager::clickOnAchievmentButton() {
    sounds().buttonSound();
    sounds().popUpSound();
    // Opening does not redraw the rows; loadMissionsAndAchievments does that.
    openDialog(missionAndAchievmentDialogue, {1.1f, 0.3f, 1, 0.3f});
}

void AchievmentAndMissionManager::clickOnEnableMode(int number) {
    sounds().buttonSound();
    for (int tab = 0; tab < std::ssize(achievmentsAndMissions); ++tab) {
        // Picture 0 marks the chosen tab and picture 1 the others. With number 1 of two tabs, the
        // first gets picture 1 and is hidden. There must be an image for each tab, since at()
        // throws otherwise.
        achievmentsAndMissionsImages.at(tab)->picture = whiteAndBlackSprites[tab == number ? 0 : 1];
        achievmentsAndMissions[tab]->setActive(tab == number);
    }
    loadMissionsAndAchievments();
}

void AchievmentAndMissionManager::loadMissionsAndAchievments() {
    for (const Ref<Achievment>& row : achivemnets)
        row->updateAchievments();
}

// Claimed rows are moved in list order, one after the other, so they keep that order among
// themselves and repeated calls give the same result.
void AchievmentAndMissionManager::pushDownCompletedAchiements() {
    for (const Ref<Achievment>& row : achivemnets)
        if (row->isClaimed())
            row->moveToFront();
}

// Call after the economy has been credited, because this redraws the totals and adds nothing.
void AchievmentAndMissionManager::showReward() {
    ui->showGems();
    ui->showCoins();
}

} // namespace marvoni
