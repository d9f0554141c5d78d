/*
 * Plays shifts of restaurant 14, where a steak is dressed and served straight from its holder. The
 * tests set saved levels and unlocks, start the shift, grill steaks, and then tap eggs or toppings
 * and look at the product id and price that the steak takes on. Others check which progress opens
 * a holder and how the grill and the furnace look at work.
 */
#include "KitchenTest.h"
#include "engine/effects/ImageEffects.h"
#include "engine/widgets/Image.h"
#include "tutorial/Tutorial.h"

namespace marvoni {
namespace {

class Lodge : public KitchenTest {
protected:
    enum Unlock { churn = 0, roll = 1, egg = 2, mustard = 4, herbs = 5, onion = 7, bread = 9 };

    // The steak in the holder is itself the thing that is served, so it carries the product id and
    // the price that a plate has elsewhere.
    Ref<OrderServingScript> steak(int holder) {
        return inHolder("Steak holder " + std::to_string(holder)).as<OrderServingScript>();
    }
    void grillSteaks() {
        player.tap("Steak grill");
        // A failed ASSERT leaves this helper alone, and the calling test carries on without a
        // steak.
        ASSERT_TRUE(player.waitUntil([&] { return static_cast<bool>(steak(1)); }));
    }
};

TEST_F(Lodge, APlayerWithNoMainProgressGetsEggsAndCanSeeThem) {
    setSaved(UpgradeTable14EggMaker, 1);
    unlockItems = {egg};
    startShift(14, 121, {{"T14_A2"}});
    player.tap("Table14 Egg");
    player.wait(9);
    const Ref<Food> poached = inHolder("Egg holder 1");
    ASSERT_TRUE(poached && inHolder("Egg holder 2"));
    EXPECT_EQ(poached->image()->alpha(), 1);

    grillSteaks();
    player.tap(poached);
    // The second egg finds no steak without one, so it stays in its holder and the price remains
    // 30.
    player.tap(inHolder("Egg holder 2"));
    EXPECT_EQ(steak(1)->idOfProduct, "T14_A2");
    EXPECT_EQ(steak(1)->price(), 16 + 14);
    EXPECT_EQ(poached->image()->alpha(), 1);
    EXPECT_FALSE(inHolder("Egg holder 1"));
    EXPECT_TRUE(inHolder("Egg holder 2")) << "the only steak has its egg";
}

TEST_F(Lodge, AnEggTappedWhileThePoacherIsBusyIsLostButStillPutsTheHintAway) {
    unlockItems = {egg};
    startShift(14, 121, {{"T14_A2"}});
    player.tap("Table14 Egg");
    // Raised after the first tap, so that only the second, wasted tap can put it away.
    Tutorial::typeWordOnDialogueOfCharacter("Tap here", 0);
    player.tap("Table14 Egg");
    EXPECT_FALSE(Tutorial::isShowingHint());
    player.wait(9);
    EXPECT_TRUE(inHolder("Egg holder 1"));
    EXPECT_FALSE(inHolder("Egg holder 2"));
}

TEST_F(Lodge, BreadAndHerbsShareASlotAndThreeToppingsNeedAnEgg) {
    setSaved(UpgradeTable14SteakMaker, 1);
    unlockItems = {mustard, herbs, onion, bread};
    startShift(14, 145, {{"T14_D1"}});
    grillSteaks();
    // Bread goes to steak 1. The first herbs find that slot taken there and go to steak 2, the
    // second herbs find no place at all, and the onion joins the bread.
    for (const char* topping : {"Table14 Bread", "Table14 Herbs", "Table14 Herbs", "Table14 Onion"})
        player.tap(topping);
    EXPECT_EQ(steak(1)->idOfProduct, "T14_A19");
    EXPECT_EQ(steak(2)->idOfProduct, "T14_A4");
    // This is the third topping on steak 1, which has no egg, so the dish turns into garbage.
    player.tap("Table14 Mustard");
    EXPECT_EQ(steak(1)->idOfProduct, "Garbage");
}

TEST_F(Lodge, ALeavingSteakIsNeitherToppedNorServedAgain) {
    setSaved(UpgradeTable14SteakMaker, 1);
    unlockItems = {mustard};
    startShift(14, 127, {{"T14_A1"}, {"T14_A3"}});
    grillSteaks();
    awaitCustomers(2);
    const auto leaving = steak(1);
    player.tap(leaving);
    ASSERT_TRUE(leaving->isSentToCustomer);
    // Steak 1 is already leaving and keeps its bare price of 16, so the mustard lands on steak 2.
    player.tap("Table14 Mustard");

    EXPECT_FALSE(Player::canTap(leaving));
    EXPECT_EQ(leaving->price(), 16);
    EXPECT_EQ(steak(2)->idOfProduct, "T14_A3");
}

TEST_F(Lodge, IceCreamHoldersOpenByEventProgress) {
    // The main progress is far beyond 112, yet the holder stays locked at an event progress of
    // 111. It opens by the event's own saved number, kept under the key with the event's name
    // added.
    setSaved(GameConstants::levelNumber, 300);
    for (const int progress : {111, 112}) {
        setSaved(GameConstants::levelNumber + event1Name, progress);
        startShift(14, 112, {{"T14_D1"}});
        EXPECT_EQ(the<ReadyToServeItemHolder>("Ice cream holder 1")->isLocked, progress < 112);
    }
}

TEST_F(Lodge, TheGrillBrownsItsSteakOverTheRunInTheSteaksOwnLook) {
    setSaved(UpgradeTable14Steak, 1);
    startShift(14, 112, {{"T14_D1"}});
    const auto shows = [&](const std::string& look) {
        return player.object("Steak grill")->image()->picture.name().ends_with(look);
    };
    player.tap("Steak grill");
    // Starting one second in and stepping by two samples the run at about 1, 3, 5, 7 and 9
    // seconds, away from the moments when the picture changes. By the last sample the grill is
    // back to its resting look.
    player.wait(1);
    for (const char* look : {"+fine+plain", "+fine+searing", "+fine+turning", "+fine+browning", "+fine+plain"}) {
        EXPECT_TRUE(shows(look)) << look;
        player.wait(2);
    }
}

TEST_F(Lodge, ARollBakesInTheFurnaceWithoutAGlowOfItsOwn) {
    unlockItems = {roll};
    startShift(14, 125, {{"T14_C1"}});
    player.tap("Table14 Sweet Roll");
    ASSERT_TRUE(onStove("Roll stove 1"));
    EXPECT_TRUE(onStove("Roll stove 1")->getAllInChildren<FireEffect>().empty());
}

} // namespace
} // namespace marvoni
