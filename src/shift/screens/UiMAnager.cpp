/*
 * Runs what a restaurant's shift adds to the shared shift screen: its wording of the offers, the
 * energy paid for leaving, the sale of candies for gems and the request for a rating. The rating
 * stands between the end of a shift and completeLevel: completeLevelOrAskForRating either
 * completes at once or opens the dialog, and each answer then completes the level through
 * commonThingsOnRateDialogue. The count of shifts and the mark of a given opinion are saved
 * values.
 */
#include "shift/screens/UiMAnager.h"

#include "core/GameConstants.h"
#include "core/GameEconomy.h"
#include "core/SavedCount.h"
#include "core/SoundManager.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shift/ShiftController.h"
#include "shift/screens/Dialog.h"

#include <SDL_platform.h>
#include <cctype>

namespace marvoni {
namespace {

constexpr int candiesPerPack = 10;
constexpr int shiftsBetweenRateRequests = 5;
constexpr Key hasGivenOpinion = "callRateDialogue";
constexpr Pop rateClosing{0.5f, 0.3f, 0.5f, 0};

} // namespace

std::string MyEscapeURL(const std::string& text) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string escaped;
    // The letters are unsigned because a negative char would be invalid for std::isalnum and would
    // index outside the digits. A colon, 58, gives 58 / 16 = 3 and 58 % 16 = 10, hence "%3a"; text
    // in UTF-8 is escaped byte by byte.
    for (const unsigned char letter : text) {
        if (std::isalnum(letter) || letter == '-' || letter == '_' || letter == '.')
            escaped += char(letter);
        else
            escaped += {'%', digits[letter / 16], digits[letter % 16]};
    }
    return escaped;
}

void UiMAnager::describe(Schema<UiMAnager>& schema) {
    schema.field("secondChanceText", &UiMAnager::secondChanceText)
        .field("imageOfSecondChanceIcon", &UiMAnager::imageOfSecondChanceIcon)
        .field("iconOfSecondChanceDialogue", &UiMAnager::iconOfSecondChanceDialogue)
        .field("buyDazllerDialogue", &UiMAnager::buyDazllerDialogue)
        .field("rateDialogue", &UiMAnager::rateDialogue)
        .action("buyDazzler", &UiMAnager::buyDazzler)
        .action("clickOnLikeButton", &UiMAnager::clickOnLikeButton)
        .action("clickOnDontLikeButton", &UiMAnager::clickOnDontLikeButton)
        .action("clickOnNotNow", &UiMAnager::clickOnNotNow)
        .action("sendFeedbackEmail", &UiMAnager::sendFeedbackEmail);
}

// The amounts are part of the wording, so a change to what an offer grants needs a change here
// too.
ShiftScreen::OfferWords UiMAnager::offerWords(bool hasClock) const {
    if (hasClock)
        return {"Out of Time!", "Want 40 Seconds More?"};
    return {"Out of Customers!", "Want 4 Customers More?"};
}

// `targetNumber` counts from 0 and picks both the words and the icon, so the two lists must keep
// the same order. Both are set before the base class opens the dialog.
void UiMAnager::showSecondChanceDialogue(int targetNumber) {
    secondChanceText->text = secondChanceString[targetNumber];
    imageOfSecondChanceIcon->picture = iconOfSecondChanceDialogue.at(targetNumber);
    ShiftScreen::showSecondChanceDialogue(targetNumber);
}

void UiMAnager::clickOnExitButton() {
    sounds().buttonSound();
    setTimeScale(1);
    // The exit dialog opens from the closing callback, so it follows the pause dialog instead of
    // covering it.
    closeDialog(pauseDialogue, {}, [this] { showDialogue(exitDialogue); });
}

void UiMAnager::payForLeaving() {
    economy().subtract(SET_GET_TOTAL_ENERGY_OF_GAME, 1);
}

void UiMAnager::buyCandies() {
    if (canInterrupt())
        showDialogue(buyDazllerDialogue);
}

void UiMAnager::buyDazzler(int price) {
    clickOnCrossOfDialogues(buyDazllerDialogue);
    // A player with exactly the price can buy. With less, nothing is spent, and the shop gets this
    // dialog as the one to return to.
    if (economy().get(SET_GET_TOTAL_GEMS_OF_GAME) < price) {
        openShopDialogue(buyDazllerDialogue);
        showShopPanel(gemsShopPanel);
        return;
    }
    economy().subtract(SET_GET_TOTAL_GEMS_OF_GAME, price);
    economy().add(SET_GET_TOTAL_CANDIES_OF_GAME, candiesPerPack);
    showGems();
    sounds().sparckleSound();
    table->updateCandies();
}

void UiMAnager::completeLevelOrAskForRating() {
    const int shifts = saved().getInt(dialogueCounter);
    const bool shouldAsk = shifts == shiftsBetweenRateRequests && saved().getInt(hasGivenOpinion) == 0;
    // Asking at 5 adds 1 - 5 = -4, which sets the count to 1, so four more shifts bring it back to
    // 5 and the next one asks. Once an opinion is given, the count runs past 5 and the question
    // stays away.
    addToSaved(dialogueCounter, shouldAsk ? 1 - shifts : 1);
    if (shouldAsk)
        showDialogue(rateDialogue);
    else
        completeLevel();
}

void UiMAnager::clickOnLikeButton(const std::string& storePage) {
    saved().setInt(hasGivenOpinion, 1);
    if (!storePage.empty())
        device().openLink(storePage);
    commonThingsOnRateDialogue();
}

void UiMAnager::clickOnDontLikeButton() {
    saved().setInt(hasGivenOpinion, 1);
    commonThingsOnRateDialogue();
}

// Saves no opinion, so the question comes up again later.
void UiMAnager::clickOnNotNow() {
    commonThingsOnRateDialogue();
}

void UiMAnager::sendFeedbackEmail(const std::string& supportAddress) {
    commonThingsOnRateDialogue();
    saved().setInt(hasGivenOpinion, 1);
    // Subject and body are escaped because blanks and colons would not survive in a link; the
    // address goes in as it is.
    const std::string subject = std::string("Issues With: Marvoni Platform: ") + SDL_GetPlatform();
    device().openLink("mailto:" + supportAddress + "?subject=" + MyEscapeURL(subject) +
                      "&body=" + MyEscapeURL("Please Type Your Feedback Below"));
}

void UiMAnager::commonThingsOnRateDialogue() {
    setTimeScale(1);
    sounds().buttonSound();
    closeDialog(rateDialogue, rateClosing, [this] { completeLevel(); });
}

} // namespace marvoni
