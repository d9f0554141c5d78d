/*
 * Opens gift boxes and puts the level buttons they hide on the map. GiftManager passes each box
 * the keys or letters held and the levels done; the box then shows its count, opens with an
 * animation, or, if it was opened before, reveals its levels at once. GiftBox runs these steps,
 * while Gift and EventGift supply the progression and the looks. Revealed levels draw themselves
 * and may credit keys of their own.
 */
#include "meta/map/Gift.h"

#include "engine/objects/Schema.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "meta/map/Level.h"

namespace marvoni {

void GiftBox::updateGiftStatus(int held, int levelsDone) {
    if (held < required) {
        countText->text = std::to_string(held) + "/" + std::to_string(required);
    } else if (progress().isGiftOpened(giftNumber)) {
        showAsOpened();
        for (std::size_t index = 0; index < levels.size(); ++index)
            reveal(index, levelsDone);
    } else {
        // Saved before the animation, so that if the map closes halfway, the next visit finds the
        // box opened and reveals all its levels.
        progress().markGiftOpened(giftNumber);
        countText->text = std::to_string(required) + "/" + std::to_string(required);
        start(openGift(levelsDone));
    }
}

// levelPositions needs an entry for each level, as at() throws without one. The flag has to be set
// before playAnimations, which checks it to draw the button as revealed.
void GiftBox::reveal(std::size_t index, int levelsDone) {
    const auto& button = levels[index];
    button->setLocalPosition(levelPositions.at(index));
    button->isGiftOpened = true;
    button->playAnimations(levelsDone);
}

Routine GiftBox::openGift(int levelsDone) {
    constexpr float jumpHeight = 70;
    beginOpening();
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const auto button = levels[index];
        button->show();
        scaleTo(button, 1, 0.3f);
        // In the road's own space, so that the button lands on the road even while it scrolls.
        const auto jump = [button, from = button->localPosition(), to = levelPositions.at(index)](float share) {
            // The arc leaves the straight path by 4 * 70 * 0.5 * 0.5 = 70 halfway and by 0 at both
            // ends.
            button->setLocalPosition(mix(from, to, share) - Vec2{0, 4 * jumpHeight * share * (1 - share)});
        };
        const Tween jumping = animate(button, 0.5f, jump).ease(Ease::linear);
        co_await jumping;
        reveal(index, levelsDone);
    }
    showAsOpened();
}

void GiftBox::describe(Schema<GiftBox>& schema) {
    schema.field("levels", &GiftBox::levels)
        .field("levelPositions", &GiftBox::levelPositions)
        .field("openGiftSprite", &GiftBox::openGiftSprite)
        .field("giftNumber", &GiftBox::giftNumber);
}

void Gift::beginOpening() {
    image()->picture = openGiftSprite;
}

void Gift::describe(Schema<Gift>& schema) {
    schema.field("keysText", &Gift::countText).field("keysRequired", &Gift::required);
}

void EventGift::beginOpening() {
    get<Button>()->setEnabled(false);
}

void EventGift::showAsOpened() {
    // Needed here too, since a box opened on an earlier visit does not pass through beginOpening.
    get<Button>()->setEnabled(false);
    image()->picture = openGiftSprite;
    countText->parent()->hide();
}

void EventGift::describe(Schema<EventGift>& schema) {
    schema.field("lettersText", &EventGift::countText)
        .field("eventGiftName", &EventGift::eventGiftName)
        .field("lettersRequired", &EventGift::required);
}

// The count is read anew for each box, since the levels of one may credit the key that opens the next.
void GiftManager::updateGiftStatus() {
    // A box that is only now opening reveals its levels after the loop has ended, so keys they
    // credit count from the next update.
    const auto progress = Progress::ofMainLevels();
    for (const auto& box : gift)
        box->updateGiftStatus(progress.keysHeld(), progress.levelsDone());
}

void GiftManager::updateLetterGiftStatus() {
    const auto progress = Progress::ofSelectedEvent();
    for (const auto& box : eventGifts)
        box->updateGiftStatus(progress.keysHeld(), progress.levelsDone());
}

void GiftManager::describe(Schema<GiftManager>& schema) {
    schema.link("gift", &GiftManager::gift).link("eventGifts", &GiftManager::eventGifts);
}

} // namespace marvoni
