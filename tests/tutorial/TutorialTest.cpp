#include "tutorial/Tutorial.h"

#include "core/GameEconomy.h"
#include "engine/widgets/Image.h"
#include "playtest/Player.h"

#include <gtest/gtest.h>

namespace marvoni {
namespace {

class Tutorials : public testing::Test {
protected:
    Tutorials() { openKitchen(); }

    /// A guided shift's kitchen with six slots, "Slot 0" to "Slot 5", none of which takes taps yet.
    void openKitchen() {
        player.bootServices();
        player.place(R"({"name": "Kitchen", "children": [
            {"name": "Slot $i", "repeat": 6, "at": [100, 500], "step": [200, 0], "Image": "ui/coin", "Button": {}},
            {"prefab": "tutorial", "with": {"slots": "Slot {0..5}"}}]})");
        Tutorial::setSlotsTappable(false);
    }

    /// The hint that the id brings up and what it points at, or nothing.
    std::string hintFor(const std::string& id) {
        Tutorial::offTutorial();
        Tutorial::sendIDForTutorial(id);
        player.wait(0.5f);
        const auto texts = player.texts();
        return texts.empty() ? "" : texts.front().text + " " + Tutorial::instance->pointedAt->name();
    }

    Player player;
};

TEST_F(Tutorials, AChainIsShownOneHintAtATimeAndOncePerInstallation) {
    EXPECT_EQ(hintFor("T1_B1"), "Tap on Tikka. Slot 3");
    EXPECT_EQ(hintFor("T1_B1"), "Tap on Cooked Tikka. Slot 4");
    EXPECT_EQ(player.save().getInt("table1TikkaStoveTutorialPlayed"), 4);

    openKitchen();
    EXPECT_EQ(hintFor("T1_B1"), "Tap on Plate. Slot 5");
    EXPECT_EQ(hintFor("T1_B1"), "");
    EXPECT_EQ(hintFor("T1_B2"), "Tap on Tikka. Slot 3") << "a variant has flags of its own";
}

TEST_F(Tutorials, OnlyTheRestaurantBeingPlayedAnswers) {
    EXPECT_EQ(hintFor("T9_A1"), "");
    economy().gpNumber = 14;
    EXPECT_EQ(hintFor("T9_A1"), "");
    economy().gpNumber = 8;
    EXPECT_EQ(hintFor("T9_A1"), "Tap on Bread Slot 0");
}

TEST_F(Tutorials, AHintLetsTapsThroughToItsSlotAndThatSlotStaysOpen) {
    const auto slot = player.object("Slot 0");
    EXPECT_FALSE(Player::canTap(slot));
    hintFor("T1_A1");
    EXPECT_TRUE(Player::canTap(slot));
    EXPECT_FALSE(Player::canTap(player.object("Slot 1")));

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
    player.wait(1);
    EXPECT_FALSE(player.sees("Tap on Steak."));
}

TEST_F(Tutorials, AStepThatCannotBeShownIsSpentButASceneWithoutATutorialSpendsNone) {
    EXPECT_EQ(hintFor("T1_D1"), "") << "its slot is the ninth";
    EXPECT_EQ(player.save().getInt(table1DrinkToturial), 1);

    Tutorial::instance->hide();
    EXPECT_EQ(hintFor("T1_A1"), "");
    EXPECT_EQ(player.save().getInt(table1SteakToturial), 1);

    Tutorial::instance->destroyNow();
    EXPECT_EQ(hintFor("T1_A1"), "");
    EXPECT_FALSE(player.save().has(table1SteakStoveToturial));
}

TEST_F(Tutorials, TheHandDragsOverAndOverUntilItIsPutAway) {
    const auto hand = Tutorial::instance->hand;
    Tutorial::draggingHand(player.object("Slot 0"), player.object("Slot 1"));
    player.wait(1.3f);
    EXPECT_TRUE(hand->isShown() && hand->position().x > 100 && hand->position().x < 300);
    Tutorial::offTutorial();
    EXPECT_FALSE(player.waitUntil([&] { return hand->isShown(); }, 2));
}

} // namespace
} // namespace marvoni
