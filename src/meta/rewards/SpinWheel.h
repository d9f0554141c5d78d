// The map's prize wheel: a free spin after every cooldown, and spins for gems in between.
#pragma once

#include "core/keys/SavedState.h"
#include "engine/objects/Component.h"
#include "meta/StoredCountdown.h"

namespace marvoni {

class Button;
class Text;
class UpgradesAndLevelUI;

class SpinWheel : public Component {
public:
    Ref<UpgradesAndLevelUI> ui;
    /// Each sector's picture, name and amount on the claim panel.
    std::vector<Picture> prize_Sprites;
    std::vector<std::string> prizeNames;
    std::vector<int> rewards;
    /// A direct child of the wheel's dialog, which shares its overlay with the claim panel.
    Ref<Object> wheel;
    Ref<Object> ClaimingPanel;
    Ref<Button> spinButton;
    Ref<Button> crossBtn;
    Ref<Image> icon;
    Ref<Text> nameOfReward;
    Ref<Text> numberOfRewards;
    Ref<Text> textForMakerTimer;
    Ref<Text> priceText;
    std::vector<Ref<Object>> shownWhileFree;
    std::vector<Ref<Object>> shownWhilePaid;
    int priceOFSpinWheel = 0;
    /// The cooldown, in minutes.
    int timer = 0;

    void open();
    void Spin();
    void AssignItemToUser();

    void onStart() override;
    void onPause() override { cooldown.save(); }
    void onResume() override { calculateTimer(); }
    void onDestroy() override;
    static void describe(Schema<SpinWheel>& schema);

private:
    Ref<Object> dialogue() const { return wheel->parent(); }
    void calculateTimer();
    void makeReadySpinWheel();
    void setCanSpin(bool free);
    void runCooldown();
    bool payForSpin();
    Routine SpinTheWheel(float finalAngle);
    void openReawdDialogueForClaim();

    StoredCountdown cooldown{isTimerRunningForSpinWheel, spinWheelTimeInMiliSecondsToStore, spinWheelTimeToStore};
    RoutineHandle ticking;
    Tween beckoning;
    bool canSpin = false;
    int itemNumber = 0;
};

} // namespace marvoni
