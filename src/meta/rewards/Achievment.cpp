/*
 * Draws one goal from the save and pays its reward. The title links the row to two saved values, a
 * progress counter and a claimed mark, so the row keeps no state of its own and can be redrawn at
 * any time. Each redraw also asks the manager to reorder the panel.
 */
#include "meta/rewards/Achievment.h"

#include "core/GameEconomy.h"
#include "core/SoundManager.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "meta/rewards/AchievmentAndMissionManager.h"

namespace marvoni {

void Achievment::describe(Schema<Achievment>& schema) {
    schema.link("achievmentAnMissionManager", &Achievment::achievmentAnMissionManager)
        .field("claimButton", &Achievment::claimButton)
        .field("claimedMark", &Achievment::claimedMark)
        .field("nameOfAcievmentOrMission", &Achievment::nameOfAcievmentOrMission)
        .field("discription", &Achievment::discription)
        .field("statusText", &Achievment::statusText)
        .field("gemsAndCoindReward", &Achievment::gemsAndCoindReward)
        .field("filler", &Achievment::filler)
        .field("nameAndDiscription", &Achievment::nameAndDiscription)
        .field("gemsReward", &Achievment::gemsReward)
        .field("coinsReward", &Achievment::coinsReward)
        .field("total", &Achievment::total)
        .action("clickOnClaimButton", &Achievment::clickOnClaimButton);
}

bool Achievment::isClaimed() const {
    // Only the exact text "True" counts as claimed; a missing or different value leaves the reward
    // open.
    return saved().getString(claimKey()) == "True";
}

void Achievment::updateAchievments() {
    const auto& [title, description] = nameAndDiscription;
    // Capped at total, so the equality test below still holds when the counter runs past the goal:
    // 130 of 100 is treated as 100. As the title is the key, renaming a goal would lose its
    // progress.
    const int currentStatus = std::min(saved().getInt(title), total);
    nameOfAcievmentOrMission->text = title;
    discription->text = description;
    if (!isClaimed()) {
        gemsAndCoindReward[0]->setNumber(gemsReward);
        gemsAndCoindReward[1]->setNumber(coinsReward);
    }
    claimButton->setActive(currentStatus == total && !isClaimed());
    claimedMark->setActive(isClaimed());
    statusText->text = std::to_string(currentStatus) + '/' + std::to_string(total);
    // The cast comes before the division, so 7 of 20 gives 0.35 and not 0. The total must not be
    // zero.
    filler->fillAmount = static_cast<float>(currentStatus) / total;
    achievmentAnMissionManager->pushDownCompletedAchiements();
}

void Achievment::clickOnClaimButton() {
    sounds().buttonSound();
    // Marked before the redraw below, which reads the mark to hide the button and show the claimed
    // sign.
    saved().setString(claimKey(), "True");
    economy().add(SET_GET_TOTAL_COINS_OF_GAME, coinsReward);
    economy().add(SET_GET_TOTAL_GEMS_OF_GAME, gemsReward);
    achievmentAnMissionManager->showReward();
    updateAchievments();
}

} // namespace marvoni
