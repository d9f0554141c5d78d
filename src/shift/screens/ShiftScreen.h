// The screen of a running shift, in a restaurant or in the truck: its top bar, and the dialogs that freeze play while
// they are open (pause, exit, the offers of more time or customers, the second chance, the shop).
#pragma once

#include "shift/screens/UI.h"

namespace marvoni {

class Button;
class LevelEnd;
class LoadingPanel;
class ShiftController;
class TargetedScript;
class TimerOrCustomer;
struct Counter;

class ShiftScreen : public UI {
public:
    Ref<ShiftController> table;
    Ref<TargetedScript> targetedScript;
    Ref<TimerOrCustomer> timerOrCustomer;
    Ref<LevelEnd> gameComplete;
    Ref<LoadingPanel> loading;
    /// The top bar.
    Ref<Object> gamePlayUI;
    Ref<Button> pauseButton;

    Ref<Object> pauseDialogue;
    Ref<Text> levelNumberOnPauseDialogue;

    /// The offer made when the target is missed.
    Ref<Object> warningDialogue;
    Ref<Text> warningHeading;
    Ref<Text> warningdialogueText;
    Ref<Text> totalNumberOfAvailableExtraCustomerOrSeconds;
    Ref<Image> imageOfAlertDialogue;
    /// By shift mode.
    std::vector<Picture> iconOfAlertDialogue;
    /// Offers made in this shift.
    int warningDialogueCounter = 0;

    Ref<Object> secondChanceDialogue;
    Ref<Text> totalNumberOfSecondChance;

    /// Starts the clock, if there is one, and lets the player pause.
    void runClock();
    void enableTopUI();
    void disableTopUI();
    void showGemsAndCoins();

    void showWarningDialogue();
    /// `targetNumber` is the side target less one.
    virtual void showSecondChanceDialogue(int targetNumber);
    void completeLevel();
    void failLevel();
    void loadScene(const std::string& sceneName);

    void clickOnPauseButton();
    void clickOnContineuButton(Ref<Object> dialogue);
    virtual void clickOnExitButton() = 0;
    void clickOnYesEnergyButton();
    void clickOnBuyButtonOfWarningDialogue();
    void clickOnBuyButtonOfSecondChanceDialogue();
    void clickOnNoButtonOfWarningDialogues(Ref<Object> dialogue);

    void showDialogue(Ref<Object> dialogue) override;
    void onDialogueSettled() override;
    void clickOnCrossOfDialogues(Ref<Object> dialogue) override;
    void openShopDialogue(Ref<Object> lastOpenDialogue) override;
    void clickOnCrossButtonOfShop() override;
    void activePowerUp(int powerUpNumber) override;
    // In a shift the power-up buttons are on the pause dialog.
    void hideTargetScreen() override;
    void showTargetScreen() override;

    bool onBackKey() override;
    static void describe(Schema<ShiftScreen>& schema);

protected:
    struct OfferWords {
        const char* heading;
        const char* question;
    };

    virtual OfferWords offerWords(bool hasClock) const = 0;
    /// What giving up costs.
    virtual void payForLeaving() {}
    void leaveShift();
    /// Whether the player may open a dialog now.
    bool canInterrupt() const;

private:
    void answerOffer(Ref<Object> dialogue, std::function<void()> answered);
    /// Takes one from the player's stock; without any, opens the shop, from which `dialogue` comes back.
    bool spendOrShop(const Counter& stock, Ref<Object> dialogue);
    const Counter& extrasOnOffer() const;
    void updateTextsOfDialogues();
};

} // namespace marvoni
