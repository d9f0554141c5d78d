// Energy, which a level needs and a failed shift costs. On every map this shows it, refills it in real time up to the
// maximum, sells what is missing for gems and adds a unit for a video.
#pragma once

#include "core/keys/SavedState.h"
#include "engine/objects/Component.h"
#include "meta/StoredCountdown.h"
#include "services/ads/RewardPayee.h"

namespace marvoni {

class Animator;
class Text;
class UpgradesAndLevelUI;

class EnergyHandler : public Component, public RewardPayee {
public:
    Ref<UpgradesAndLevelUI> ui;
    Ref<Object> energyBuyDialogue;
    Ref<Object> buyButtonOfBuyEnergy;
    Ref<Object> watchVideoButton;
    Ref<Animator> energyForShowOnBar;
    Ref<Text> textForEnergy;
    /// The buy button's label.
    Ref<Text> energyBuyInfo;
    Ref<Text> textForEnergyRefillTimer;
    /// The offer, or that there is nothing to buy.
    Ref<Text> fullEnergyText;
    int gemsPerEnergy = 10;
    /// Minutes for each unit.
    int energyRefillTimer = 10;
    /// The maximum, which is also what a new player is given.
    int energyBuyAndAdd = 5;

    void clickOnBuyEnergyDialogue();
    void clickOnBuyEnergyButton();
    void rewardOnRewardedVideo() override;

    void onStart() override;
    void onResume() override { calculateEnergy(); }
    void onPause() override { countdown.save(); }
    void onDestroy() override { countdown.save(); }
    static void describe(Schema<EnergyHandler>& schema);

private:
    int missingEnergy() const;
    int priceOfEnerygies() const { return gemsPerEnergy * missingEnergy(); }
    /// Minutes waited up to the last return that no unit has been given for.
    std::int64_t uncreditedMinutes() const;

    void calculateEnergy();
    void addLives(int count);
    /// `hasChangedElsewhere`: the energy was found changed before the time away was paid out.
    void showEnergy(bool hasChangedElsewhere = false);
    void showEnergyOnScreen();
    void showOffer();
    void calculateTimerForRefillEnergy();
    void counterStartForRefillEnergy();
    void setFullEnergy();
    void energyISFull();

    StoredCountdown countdown{isTimerRunningForEnergy, energyTimeInMiliSecondsToStore, energyTimeToStore};
    RoutineHandle ticking;
    /// Whole minutes from the countdown's start to the last return.
    std::int64_t minDiffForAddingEnergytime = 0;
};

} // namespace marvoni
