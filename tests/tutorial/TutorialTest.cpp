/*
 * Checks which hint an id brings up, which slot it points at, what it marks in the save, and how
 * the screen looks around the spotlight. The tests of hints and the hand share a kitchen of six
 * slots and reach the tutorial through its static calls and Tutorial::instance, so a hint left up
 * by one call is still there for the next. Most of them put the old hint away, send an id, let
 * time pass and read the text on screen. The spotlight test needs no hint: it takes screenshots at
 * many window sizes and compares their pixels.
 */
#include "tutorial/Tutorial.h"

#include "core/GameEconomy.h"
#include "engine/drawing/Atlas.h"
#include "engine/widgets/Image.h"
#include "platform/TemporaryDirectory.h"
#include "playtest/Player.h"

#include <SDL_image.h>
#include <cmath>

#include <gtest/gtest.h>

namespace marvoni {
namespace {

class Tutorials : public testing::Test {
protected:
    Tutorials() { openKitchen(); }

    /// A guided shift's kitchen with six slots, "Slot 0" to "Slot 5", none of which takes taps yet.
    void openKitchen() {
        // Opening the kitchen a second time within a test keeps the save, which is how the chain
        // test finds its third hint after reopening.
        player.bootServices();
        // The slots stand at x = 100, 300 and so on up to 1100, all at y = 500; the drag test
        // relies on the first two.
        player.place(R"({"name": "Kitchen", "children": [
            {"name": "Slot $i", "repeat": 6, "at": [100, 500], "step": [200, 0], "Image": "ui/coin", "Button": {}},
            {"prefab": "tutorial", "with": {"slots": "Slot {0..5}"}}]})");
        Tutorial::setSlotsTappable(false);
    }

    /// The hint that the id brings up and what it points at, or nothing.
    std::string hintFor(const std::string& id) {
        // The previous hint has to go first, or its text could be read as the answer to this id.
        Tutorial::offTutorial();
        Tutorial::sendIDForTutorial(id);
        player.wait(0.5f);
        const auto texts = player.texts();
        // The instance is touched only when some text is up, so this also works after the tutorial
        // has been destroyed.
        return texts.empty() ? "" : texts.front().text + " " + Tutorial::instance->pointedAt->name();
    }

    Player player;
};

TEST_F(Tutorials, AChainIsShownOneHintAtATimeAndOncePerInstallation) {
    EXPECT_EQ(hintFor("T1_B1"), "Tap on Tikka. Slot 3");
    EXPECT_EQ(hintFor("T1_B1"), "Tap on Cooked Tikka. Slot 4");
    EXPECT_EQ(player.save().getInt("table1TikkaStoveTutorialPlayed"), 4);

    openKitchen();
    // The chain goes on at its third step instead of starting over, since its progress is read
    // from the save.
    EXPECT_EQ(hintFor("T1_B1"), "Tap on Plate. Slot 5");
    EXPECT_EQ(hintFor("T1_B1"), "");
    EXPECT_EQ(hintFor("T1_B2"), "Tap on Tikka. Slot 3") << "a variant has flags of its own";
}

TEST_F(Tutorials, OnlyTheRestaurantBeingPlayedAnswers) {
    EXPECT_EQ(hintFor("T9_A1"), "");
    economy().gpNumber = 14;
    EXPECT_EQ(hintFor("T9_A1"), "");
    economy().gpNumber = 8;
    // The two refused calls spent nothing: the same id still has its hint to give.
    EXPECT_EQ(hintFor("T9_A1"), "Tap on Bread Slot 0");
}

TEST_F(Tutorials, AHintLetsTapsThroughToItsSlotAndThatSlotStaysOpen) {
    const auto slot = player.object("Slot 0");
    EXPECT_FALSE(Player::canTap(slot));
    hintFor("T1_A1");
    EXPECT_TRUE(Player::canTap(slot));
    EXPECT_FALSE(Player::canTap(player.object("Slot 1")));

    // The slot moves while its hint is up, and the hand has to follow it.
    slot->setPosition({300, 200});
    player.wait(0.7f);
    EXPECT_EQ(Tutorial::instance->hand->position(), slot->position());

    Tutorial::offTutorial();
    player.wait(1);
    EXPECT_FALSE(Tutorial::instance->hand->isShown());
    EXPECT_TRUE(Player::canTap(slot));
}

TEST_F(Tutorials, AHintAnsweredWhileItsBarSlidesInLeavesNothingBehind) {
    Tutorial::sendIDForTutorial("T1_A1");
    player.wait(0.1f);
    Tutorial::offTutorial();
    // Long enough for a slide that was not cancelled to bring the text up after all.
    player.wait(1);
    EXPECT_FALSE(player.sees("Tap on Steak."));
}

TEST_F(Tutorials, AStepThatCannotBeShownIsSpentButASceneWithoutATutorialSpendsNone) {
    EXPECT_EQ(hintFor("T1_D1"), "") << "its slot is the ninth";
    EXPECT_EQ(player.save().getInt(table1DrinkToturial), 1);

    Tutorial::instance->hide();
    EXPECT_EQ(hintFor("T1_A1"), "");
    EXPECT_EQ(player.save().getInt(table1SteakToturial), 1);

    // With the instance gone, the same id would be due for its next step, and that step's flag
    // must not even be written.
    Tutorial::instance->destroyNow();
    EXPECT_EQ(hintFor("T1_A1"), "");
    EXPECT_FALSE(player.save().has(table1SteakStoveToturial));
}

TEST_F(Tutorials, TheHandDragsOverAndOverUntilItIsPutAway) {
    const auto hand = Tutorial::instance->hand;
    Tutorial::draggingHand(player.object("Slot 0"), player.object("Slot 1"));
    player.wait(1.3f);
    // Strictly between the two slots, so the hand is caught on its way and not resting at either
    // end.
    EXPECT_TRUE(hand->isShown() && hand->position().x > 100 && hand->position().x < 300);
    Tutorial::offTutorial();
    // Waits for the hand to reappear, as a repeat of the drag that outlived the call would make it
    // do.
    EXPECT_FALSE(player.waitUntil([&] { return hand->isShown(); }, 2));
}

// The shade is one colour from edge to edge around the spotlight's soft middle, at any size of window and wherever the
// spotlight stands, with no brighter or darker line where its parts meet.
TEST(Spotlight, ItsShadeHasNoSeamInAnyWindow) {
    constexpr Vec2 spots[] = {{170.3f, 480.6f}, {640, 360}, {1011.7f, 123.45f}, {37.9f, 690.2f}, {455.55f, 300.8f}};
    // At 1701 x 1003 the picture's raster is almost a pixel wider and taller than its box.
    for (const Vec2 window : {Vec2{800, 600}, Vec2{1366, 768}, Vec2{1701, 1003}, Vec2{1024, 768}, Vec2{1920, 1080},
                              screenSize, Vec2{1365, 768}, Vec2{1366, 769}, Vec2{1024, 600}, Vec2{2560, 1080}}) {
        Player player({.windowSize = window});
        player.bootServices();
        player.place(R"({"at": [640, 360], "size": [1280, 720], "Image": {"solid": true, "colour": "#ffffff"}})");
        player.place(R"({"prefab": "tutorial"})");
        const auto spotlight = player.object("Spotlight");
        spotlight->show();
        // The smaller ratio fits the whole screen into the window. For a 1280 x 720 screen in 800
        // x 600 it is 0.625, which leaves bars of 75 pixels above and below.
        const float scale = std::min(window.x / screenSize.x, window.y / screenSize.y);
        for (const Vec2 spot : spots) {
            SCOPED_TRACE(testing::Message()
                         << window.x << " x " << window.y << ", spotlight at " << spot.x << ", " << spot.y);
            spotlight->setPosition(spot);
            const TemporaryDirectory directory;
            player.shot(directory / "shot.png");
            const Surface loaded(IMG_Load((directory / "shot.png").c_str()));
            const Surface shot(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0));
            const auto pixel = [&](int x, int y) {
                // Three bytes to a pixel, but rows are pitch bytes apart, which may be more than
                // three times the width.
                const auto* at = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 3;
                return std::array<int, 3>{at[0], at[1], at[2]};
            };
            // Turns a pixel's centre back into screen units, the inverse of the mapping used for
            // the far corner below.
            const auto inScreen = [&](int x, int y) {
                return (Vec2{x + 0.5f, y + 0.5f} - window * 0.5f) * (1 / scale) + screenSize * 0.5f;
            };
            // The reference colour comes from the corner diagonally opposite the spotlight, well
            // clear of its soft middle: a spot at 170.3, 480.6 gives 1270, 10.
            const Vec2 farCorner{spot.x < 640 ? 1270.0f : 10.0f, spot.y < 360 ? 710.0f : 10.0f};
            const Vec2 far = window * 0.5f + (farCorner - screenSize * 0.5f) * scale;
            const std::array<int, 3> shade = pixel(static_cast<int>(far.x), static_cast<int>(far.y));
            int seams = 0;
            for (int y = 0; y < shot->h; ++y) {
                for (int x = 0; x < shot->w; ++x) {
                    // Off the screen's rim, and off the soft middle of the picture, which in its own units turns into
                    // the shade by 97 of 100.
                    const Vec2 point = inScreen(x, y);
                    // Two window pixels are dropped along the rim, and the bars with them, as
                    // their points lie outside the screen. The ellipse left out reaches 138.6
                    // units sideways and 108.9 up and down.
                    if (std::min({point.x, point.y, screenSize.x - point.x, screenSize.y - point.y}) < 2 / scale ||
                        std::hypot((point.x - spot.x) / 1.4f, (point.y - spot.y) / 1.1f) < 99)
                        continue;
                    const auto colour = pixel(x, y);
                    // A difference of up to 3 per channel passes as rounding. Every larger one is
                    // counted, but only the first three are printed, so a long seam doesn't flood
                    // the log.
                    for (int part = 0; part < 3; ++part)
                        if (std::abs(colour[part] - shade[part]) > 3 && seams++ < 3)
                            ADD_FAILURE() << "at " << x << ", " << y << ": " << colour[part] << " for " << shade[part];
                }
            }
            EXPECT_EQ(seams, 0);
        }
    }
}

} // namespace
} // namespace marvoni
