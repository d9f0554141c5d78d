/*
 * Runs the dialogs over a shift: pause, exit, and the offers of extra time, extra customers or a
 * second chance. Play is frozen once a dialog has settled, so the answers here set the time scale
 * back to 1 and, where play goes on, bring `gamePlayUI` back. An offer is paid from the player's
 * stock, leads to the shop when that is empty, and fails the level when refused.
 * `lastDialogueOpened` notes the dialog that the shop leads back to. Leaving and failing both have
 * to pass `table->end()`.
 */
#include "shift/screens/ShiftScreen.h"

#include "core/GameEconomy.h"
#include "core/SoundManager.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "services/ads/OrvaneAds.h"
#include "shift/ShiftController.h"
#include "shift/hud/TargetedScript.h"
#include "shift/hud/TimerOrCustomer.h"
#include "shift/screens/Dialog.h"
#include "shift/screens/LevelEnd.h"
#include "shift/screens/LoadingPanel.h"

namespace marvoni {
namespace {

constexpr int offersPerShift = 2;
constexpr Pop offerClosing{1.1f, 0.3f, 1, 0.3f};
constexpr float settlingOutOfSight = 0.2f;

} // namespace

void ShiftScreen::describe(Schema<ShiftScreen>& schema) {
    using Self = ShiftScreen;
    schema.link("table", &Self::table)
        .link("targetedScript", &Self::targetedScript)
        .link("timerOrCustomer", &Self::timerOrCustomer)
        .link("gameComplete", &Self::gameComplete)
        .link("loading", &Self::loading)
        .field("gamePlayUI", &Self::gamePlayUI)
        .field("pauseButton", &Self::pauseButton)
        .field("pauseDialogue", &Self::pauseDialogue)
        .field("levelNumberOnPauseDialogue", &Self::levelNumberOnPauseDialogue)
        .field("warningDialogue", &Self::warningDialogue)
        .field("warningHeading", &Self::warningHeading)
        .field("warningdialogueText", &Self::warningdialogueText)
        .field("totalNumberOfAvailableExtraCustomerOrSeconds", &Self::totalNumberOfAvailableExtraCustomerOrSeconds)
        .field("imageOfAlertDialogue", &Self::imageOfAlertDialogue)
        .field("iconOfAlertDialogue", &Self::iconOfAlertDialogue)
        .field("secondChanceDialogue", &Self::secondChanceDialogue)
        .field("totalNumberOfSecondChance", &Self::totalNumberOfSecondChance)
        .state("warningDialogueCounter", &Self::warningDialogueCounter)
        .action("clickOnPauseButton", &Self::clickOnPauseButton)
        .action("clickOnContineuButton", &Self::clickOnContineuButton)
        .action("clickOnExitButton", &Self::clickOnExitButton)
        .action("clickOnYesEnergyButton", &Self::clickOnYesEnergyButton)
        .action("clickOnBuyButtonOfWarningDialogue", &Self::clickOnBuyButtonOfWarningDialogue)
        .action("clickOnBuyButtonOfSecondChanceDialogue", &Self::clickOnBuyButtonOfSecondChanceDialogue)
        .action("clickOnNoButtonOfWarningDialogues", &Self::clickOnNoButtonOfWarningDialogues);
}

void ShiftScreen::runClock() {
    timerOrCustomer->runClock();
    pauseButton->interactable = true;
}

void ShiftScreen::enableTopUI() {
    showGemsAndCoins();
    gamePlayUI->show();
}

void ShiftScreen::disableTopUI() {
    showGemsAndCoins();
    gamePlayUI->hide();
}

void ShiftScreen::showGemsAndCoins() {
    showGems();
    showCoins();
}

void ShiftScreen::showDialogue(Ref<Object> dialogue) {
    disableTopUI();
    UI::showDialogue(dialogue);
}

void ShiftScreen::onDialogueSettled() {
    setTimeScale(0);
}

// Unlike `clickOnContineuButton`, it lets the clock go on at once, before the dialog is sent away.
void ShiftScreen::clickOnCrossOfDialogues(Ref<Object> dialogue) {
    enableTopUI();
    timerOrCustomer->resumeClockTime();
    setTimeScale(1);
    UI::clickOnCrossOfDialogues(dialogue);
}

// A dialog that is still closing counts as shown, so neither the back key nor the pause button can
// open another during its animation.
bool ShiftScreen::canInterrupt() const {
    return !table->isAllCustomerGone && !isAnyDialogShown();
}

bool ShiftScreen::onBackKey() {
    if (!canInterrupt())
        return false;
    showDialogue(exitDialogue);
    return true;
}

void ShiftScreen::clickOnPauseButton() {
    if (!canInterrupt())
        return;
    levelNumberOnPauseDialogue->text = "LEVEL " + table->levelName("-");
    OrvaneAds::Show_Interstatial();
    showTargetScreen();
}

void ShiftScreen::showTargetScreen() {
    setTimeScale(1);
    lastDialogueOpened = pauseDialogue;
    showDialogue(pauseDialogue);
}

void ShiftScreen::hideTargetScreen() {
    setTimeScale(1);
    // Should the power-up's dialog lead on to the shop, the way back is to the pause.
    lastDialogueOpened = pauseDialogue;
    // Once the pause has gone and settled out of sight, play stays frozen behind the dialog that took its place. Should
    // that dialog have been answered by then, or the shift have ended meanwhile, play goes on.
    closeDialog(pauseDialogue, stepAside, [this] {
        // `Dialog::close` has already put the scale back to 1, so this changes nothing to see and
        // serves as a further wait of 0.2 seconds.
        scaleTo(pauseDialogue, 1, settlingOutOfSight).then([this] {
            if (!table->isAllCustomerGone && isAnyDialogOpen())
                setTimeScale(0);
        });
    });
}

// Time runs again at once, but the clock and the power-ups wait until the dialog has gone, 0.2 +
// 0.2 = 0.4 seconds later. Clearing `lastDialogueOpened` lets a later visit to the shop bring
// `gamePlayUI` back.
void ShiftScreen::clickOnContineuButton(Ref<Object> dialogue) {
    enableTopUI();
    setTimeScale(1);
    closeDialog(dialogue, {}, [this] {
        lastDialogueOpened = nullptr;
        activeAnyPowerUpAvailable();
        timerOrCustomer->resumeClockTime();
    });
}

void ShiftScreen::clickOnYesEnergyButton() {
    enableTopUI();
    sounds().popDownSound();
    leaveShift();
}

void ShiftScreen::leaveShift() {
    // Goes no further when `end` answers false, so paying and loading are tied to an end that took
    // effect.
    if (!table->end())
        return;
    sounds().buttonSound();
    payForLeaving();
    loadScene(table->levelSceneName);
}

void ShiftScreen::loadScene(const std::string& sceneName) {
    // Time may still be frozen by a dialog. Dropping the animations as well keeps one that is just
    // opening from freezing it again when it settles.
    setTimeScale(1);
    killAllAnimations();
    loading->load(sceneName);
}

// The one choice of counter for label and payment, so the number shown is that of the stock which
// is charged.
const Counter& ShiftScreen::extrasOnOffer() const {
    return table->warningNumber == ShiftMode::clock ? SET_GET_TOTAL_EXTRA_TIME_SECONDS : SET_GET_TOTAL_EXTRA_CUSTOMER;
}

void ShiftScreen::showWarningDialogue() {
    // Two offers a shift, bought or not: the counter goes to 1, then 2, and the third call fails
    // the level instead.
    if (warningDialogueCounter >= offersPerShift)
        return failLevel();
    ++warningDialogueCounter;
    const OfferWords words = offerWords(table->warningNumber == ShiftMode::clock);
    warningHeading->text = words.heading;
    warningdialogueText->text = words.question;
    imageOfAlertDialogue->picture = iconOfAlertDialogue.at(table->warningNumber);
    totalNumberOfAvailableExtraCustomerOrSeconds->setNumber(economy().get(extrasOnOffer()));
    showDialogue(warningDialogue);
}

void ShiftScreen::showSecondChanceDialogue(int) {
    totalNumberOfSecondChance->setNumber(economy().get(SET_GET_TOTAL_SECOND_CHANCE));
    showDialogue(secondChanceDialogue);
}

// `answered` runs when the dialog has gone, 0.3 + 0.3 = 0.6 seconds later. A second tap meanwhile
// finds the dialog no longer open and does nothing, so one showing gets one answer.
void ShiftScreen::answerOffer(Ref<Object> dialogue, std::function<void()> answered) {
    if (!closeDialog(dialogue, offerClosing, std::move(answered)))
        return;
    setTimeScale(1);
    sounds().buttonSound();
    sounds().popUpSound();
}

// Takes one from the stock and answers true, or leaves the stock alone, opens the shop and answers
// false. On false the caller must grant nothing.
bool ShiftScreen::spendOrShop(const Counter& stock, Ref<Object> dialogue) {
    if (economy().get(stock) < 1) {
        openShopDialogue(dialogue);
        return false;
    }
    economy().subtract(stock, 1);
    enableTopUI();
    return true;
}

void ShiftScreen::clickOnBuyButtonOfWarningDialogue() {
    // Spending waits for the closing too, so the stock is read at that moment and not at the tap.
    answerOffer(warningDialogue, [this] {
        if (!spendOrShop(extrasOnOffer(), warningDialogue))
            return;
        if (table->warningNumber == ShiftMode::clock)
            table->takeExtraTime();
        else
            table->takeExtraCustomers();
    });
}

void ShiftScreen::clickOnBuyButtonOfSecondChanceDialogue() {
    answerOffer(secondChanceDialogue, [this] {
        if (!spendOrShop(SET_GET_TOTAL_SECOND_CHANCE, secondChanceDialogue))
            return;
        table->takeSecondChance();
        timerOrCustomer->resumeClockTime();
    });
}

void ShiftScreen::clickOnNoButtonOfWarningDialogues(Ref<Object> dialogue) {
    answerOffer(dialogue, [this] { failLevel(); });
}

void ShiftScreen::completeLevel() {
    gameComplete->levelCompleted();
}

void ShiftScreen::failLevel() {
    // A refused offer and one offer too many both lead here. Customers are sent away and a loss is
    // counted only when `end` answers true.
    if (!table->end())
        return;
    table->sendAllCustomersBack();
    gameComplete->levelFailed();
}

void ShiftScreen::openShopDialogue(Ref<Object> lastOpenDialogue) {
    showShopPanel(boostsShopPanel);
    UI::openShopDialogue(lastOpenDialogue);
}

void ShiftScreen::clickOnCrossButtonOfShop() {
    // Purchases may have changed the stocks, so the numbers on the dialogs are read again.
    updateTextsOfDialogues();
    setTimeScale(1);
    // With a dialog to go back to, `gamePlayUI` stays hidden.
    if (!lastDialogueOpened)
        enableTopUI();
    UI::clickOnCrossButtonOfShop();
}

void ShiftScreen::updateTextsOfDialogues() {
    totalNumberOfSecondChance->setNumber(economy().get(SET_GET_TOTAL_SECOND_CHANCE));
    totalNumberOfAvailableExtraCustomerOrSeconds->setNumber(economy().get(extrasOnOffer()));
    table->updateCandies();
    updateBoosterText();
}

void ShiftScreen::activePowerUp(int powerUpNumber) {
    table->activePowerUp(powerUpNumber);
}

} // namespace marvoni
