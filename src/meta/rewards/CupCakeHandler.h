// The map's cupcake maker: bakes batches in real time, and sells larger batches and instant delivery for gems.
#pragma once

#include "core/keys/SavedState.h"
#include "engine/objects/Component.h"
#include "meta/StoredCountdown.h"

namespace marvoni {

class Button;
class Text;
class UpgradesAndLevelUI;

class CupCakeHandler : public Component {
public:
    Ref<UpgradesAndLevelUI> ui;
    Ref<Object> upgradeButton;
    Ref<Object> timerPart;
    /// The finished batch, which a tap collects.
    Ref<Object> cupCakeAppear;
    Ref<Object> cupCakeForCloning;
    Ref<Object> cupCakeForCollection;
    std::vector<Ref<Text>> textForMakerTimer;
    Ref<Text> cupCakeText;
    /// Its button is for the locked maker alone, as is `makerSprite`.
    Ref<Image> maker;
    Picture makerSprite;
    /// The baking time, in minutes.
    int timer = 0;
    int priceOfUpgradeMaker = 0;
    int priceOfInstantDelivery = 0;

    // The two dialogs that take gems.
    Ref<Object> increaseDeliveryCupCake;
    Ref<Image> fillerOfCupCakeDelivery;
    Ref<Text> upgradesText;
    Ref<Text> batchSizeText;
    Ref<Button> increaseDeliveryOFCupCakeButton;
    Ref<Object> deliverCupCake;

    void collectCupCakes();
    void makeAppearCupCakes();
    void clickOnCupCakeMaker();
    void clickOnUpgradeCupCakeMaker();
    void clickOnIncreaseDeliveryCupCake();
    void clickOnInstantCupCakeDelivery();

    void onStart() override;
    void onPause() override { baking.save(); }
    void onResume() override { calculateTimer(); }
    void onDestroy() override { baking.save(); }
    static void describe(Schema<CupCakeHandler>& schema);

private:
    void calculateTimer();
    void applyLock();
    void startCupCakeMaking();
    void runCountdown();
    Routine animateCupCake(Ref<Object> cupCake);
    void showUpgrades();
    /// When the player is short, the shop opens on its gems and returns to `dialogue` afterwards.
    bool payGems(int price, Ref<Object> dialogue);

    StoredCountdown baking{isTimerRunningForCupCakeMaker, cupCakeMakerTimeInMiliSecondsToStore,
                           cupCakeMakerTimeToStore};
    RoutineHandle ticking;
};

} // namespace marvoni
