// The screen of a restaurant's shift. To what every shift has, it adds the price of giving up, the sale of candies and
// the occasional request for a rating.
#pragma once

#include "shift/screens/ShiftScreen.h"

namespace marvoni {

class UiMAnager : public ShiftScreen {
public:
    Ref<Text> secondChanceText;
    Ref<Image> imageOfSecondChanceIcon;
    std::vector<Picture> iconOfSecondChanceDialogue;
    /// Where candies are bought.
    Ref<Object> buyDazllerDialogue;
    Ref<Object> rateDialogue;

    void showSecondChanceDialogue(int targetNumber) override;
    void clickOnExitButton() override;

    void buyCandies();
    /// `price` is in gems.
    void buyDazzler(int price);

    /// Every fifth completed shift asks first, until the player has given an opinion.
    void completeLevelOrAskForRating();
    /// Goes on to the store page, if the game has one.
    void clickOnLikeButton(const std::string& storePage);
    void clickOnDontLikeButton();
    void clickOnNotNow();
    void sendFeedbackEmail(const std::string& supportAddress);

    static void describe(Schema<UiMAnager>& schema);

private:
    OfferWords offerWords(bool hasClock) const override;
    void payForLeaving() override;
    void commonThingsOnRateDialogue();
};

/// Percent-encodes text for use in a link; a blank becomes "%20".
std::string MyEscapeURL(const std::string& text);

} // namespace marvoni
