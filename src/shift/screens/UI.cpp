/*
 * Opens and closes a screen's dialogs with their sounds, writes the coin and gem totals to the
 * bars, and handles the shop, the free coins and the back key. Opening goes through showDialogue,
 * whose callback gives derived screens their onDialogueSettled. The shop's way back rests on
 * lastDialogueOpened: openShopDialogue stores the dialog the player came from, and
 * clickOnCrossButtonOfShop shows it again. Free coins also take two steps, a request marked in
 * checkForWatchVideo and a later payment that looks for that mark.
 */
#include "shift/screens/UI.h"

#include "core/GameConstants.h"
#include "core/GameEconomy.h"
#include "core/SoundManager.h"
#include "engine/Stage.h"
#include "engine/effects/Animator.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "services/store/Shop.h"
#include "shift/boosts/BoostsManager.h"
#include "shift/screens/Dialog.h"

namespace marvoni {
namespace {

constexpr Key freeCoinsRequest = "MainMenucheck";
constexpr int freeCoins = 10;

// Walks the icons and the labels separately, so a bar may have one without the other. An icon
// without an Animator just stays still.
void showTotal(int total, const std::vector<Ref<Image>>& icons, const std::vector<Ref<Text>>& labels) {
    for (const auto& icon : icons)
        if (auto animator = icon->get<Animator>())
            animator->play();
    for (const auto& label : labels)
        label->setNumber(total);
}

} // namespace

// A pointer to a virtual method calls the override of the object at hand, so a derived screen's
// showDialogue or clickOnPlayOn also runs under the name given here.
void UI::describe(Schema<UI>& schema) {
    schema.link("boostManager", &UI::boostManager)
        .field("exitDialogue", &UI::exitDialogue)
        .field("shopDialogue", &UI::shopDialogue)
        .field("coinsForShowOnBar", &UI::coinsForShowOnBar)
        .field("textForCoins", &UI::textForCoins)
        .field("gemsForShowOnBar", &UI::gemsForShowOnBar)
        .field("textForGems", &UI::textForGems)
        .state("lastDialogueOpened", &UI::lastDialogueOpened)
        .state("isEscapPressed", &UI::isEscapPressed)
        .action("showDialogue", &UI::showDialogue)
        .action("clickOnCrossOfDialogues", &UI::clickOnCrossOfDialogues)
        .action("clickOnShopButton", &UI::clickOnShopButton)
        .action("openShopDialogue", &UI::openShopDialogue)
        .action("clickOnCrossButtonOfShop", &UI::clickOnCrossButtonOfShop)
        .action("showShopPanel", &UI::showShopPanel)
        .action("clickOnGetFreeCoins", &UI::clickOnGetFreeCoins)
        .action("rewardOnRewardedVideo", &UI::rewardOnRewardedVideo)
        .action("clickOnPlayOn", &UI::clickOnPlayOn)
        .action("clickOnHomeButton", &UI::clickOnHomeButton)
        .action("clickOnQuitButton", &UI::clickOnQuitButton)
        .action("clickOnLinkButtons", &UI::clickOnLinkButtons)
        .action("clickOnPrivacyButton", &UI::clickOnPrivacyButton);
}

void UI::showDialogue(Ref<Object> dialogue) {
    sounds().buttonSound();
    sounds().popDownSound();
    openDialog(dialogue, {}, [this] { onDialogueSettled(); });
}

void UI::clickOnCrossOfDialogues(Ref<Object> dialogue) {
    sounds().buttonSound();
    sounds().popUpSound();
    closeDialog(dialogue);
}

void UI::clickOnShopButton() {
    showDialogue(shopDialogue);
}

void UI::openShopDialogue(Ref<Object> lastOpenDialogue) {
    // An empty argument must not wipe out the dialog remembered by an earlier call.
    if (lastOpenDialogue)
        lastDialogueOpened = lastOpenDialogue;
    showDialogue(shopDialogue);
}

void UI::clickOnCrossButtonOfShop() {
    sounds().buttonSound();
    sounds().popDownSound();
    closeDialog(shopDialogue, {}, [this] {
        // The exchange empties lastDialogueOpened before the dialog is shown, so it comes back
        // once and a later visit to the shop does not reopen it.
        if (lastDialogueOpened)
            showDialogue(std::exchange(lastDialogueOpened, nullptr));
    });
}

// Needs a shopDialogue that carries a Shop, since neither is checked.
void UI::showShopPanel(int panel) {
    shopDialogue->get<Shop>()->clickOnEnableMode(panel);
}

void UI::showCoins() {
    showTotal(economy().get(SET_GET_TOTAL_COINS_OF_GAME), coinsForShowOnBar, textForCoins);
}

void UI::showGems() {
    showTotal(economy().get(SET_GET_TOTAL_GEMS_OF_GAME), gemsForShowOnBar, textForGems);
}

void UI::clickOnGetFreeCoins() {
    checkForWatchVideo = freeCoinsRequest;
    sounds().buttonSound();
}

// Pays only if the video was asked for by clickOnGetFreeCoins; a request with another mark leaves
// the total as it is.
void UI::rewardOnRewardedVideo() {
    if (checkForWatchVideo != freeCoinsRequest)
        return;
    economy().add(SET_GET_TOTAL_COINS_OF_GAME, freeCoins);
    sounds().coinsAddSound();
}

void UI::clickOnPlayOn() {
    // Lets the back key open the exit dialog again.
    isEscapPressed = false;
    clickOnCrossOfDialogues(exitDialogue);
}

void UI::clickOnHomeButton() {
    sounds().changeTrack(sounds().mainMenuMusic);
    // Effects stop before the button sound starts, so that the stop does not cut it off.
    sounds().stopEffects();
    sounds().buttonSound();
}

void UI::clickOnQuitButton() {
    sounds().buttonSound();
    quitGame();
}

void UI::clickOnLinkButtons(const std::string& link) {
    sounds().buttonSound();
    device().openLink(link);
}

void UI::clickOnPrivacyButton() {
    sounds().buttonSound();
}

void UI::updateBoosterText() {
    if (boostManager)
        boostManager->updateBoosts();
}

void UI::activeAnyPowerUpAvailable() {
    if (boostManager)
        boostManager->activeAnyPowerUpAvailable();
}

// Returns false, leaving the key unhandled, when the screen has no exit dialog or the flag from an
// earlier press is still set.
bool UI::onBackKey() {
    if (isEscapPressed || !exitDialogue)
        return false;
    isEscapPressed = true;
    showDialogue(exitDialogue);
    return true;
}

} // namespace marvoni
