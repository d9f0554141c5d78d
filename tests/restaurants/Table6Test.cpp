// What is the beach hut's own: add-ons that wait in holders, shaved ice, and coconuts.
#include "KitchenTest.h"
#include "engine/widgets/Image.h"
#include "restaurants/table6/IceCup.h"
#include "shift/kitchen/Maker.h"
#include "tutorial/Tutorial.h"

namespace marvoni {
namespace {

// Plays shifts at the beach hut through a simulated player and checks what the rice plates, ice
// cups and coconut holders end up with. Saved cards come before startShift, and taps and waits
// follow. make returns a product as soon as it claims its holder, so a test can catch it in flight
// or wait for it to land. shaveIce instead waits until the ice is in the first cup.
class BeachHut : public KitchenTest {
protected:
    BeachHut() { unlockItems = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}; }

    /// Starts a machine, and waits until its product sets off for the holder.
    Ref<Food> make(const std::string& machine, const std::string& holder) {
        player.tap(machine);
        const auto place = the<ReadyToServeItemHolder>(holder);
        // The holder must be free beforehand, or this passes at once with the old occupant. EXPECT
        // is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(player.waitUntil([&] { return !place->isFree; }));
        return place->occupant;
    }
    void shaveIce() {
        player.tap("Ice shaver");
        ASSERT_TRUE(player.waitUntil([&] { return plate("Ice cup 1")->isMainItemPlaced; }));
    }
};

TEST_F(BeachHut, LemonAndFriedRiceWaitUntilARicePlateHasRoomForThem) {
    startShift(6, 150, {{"T6_B1"}});
    const Ref<Food> lemon = make("Table6 Lemon Cutter", "Lemon holder 1");
    const Ref<Food> friedRice = make("Table6 Fryer", "Fried rice holder 1");
    player.wait(1);
    player.tap(lemon);
    ASSERT_EQ(inHolder("Lemon holder 1"), lemon) << "there is no rice yet";

    cook("Table6 Rice", "Rice pan 1");
    player.tap("Table6 Crab");
    player.tap(lemon);
    // The plate has no room for fried rice once the lemon is on, so it stays in its holder and can
    // still be tapped. The price is 9 for the rice plus two add-ons at 6 and 7, which makes 22.
    player.tap(friedRice);
    player.tap("Table6 Chilli");
    EXPECT_EQ(plate("Rice plate 1")->idOfProduct, "T6_A11");
    EXPECT_EQ(plate("Rice plate 1")->price(), 9 + 6 + 7);
    EXPECT_FALSE(inHolder("Lemon holder 1"));
    EXPECT_TRUE(Player::canTap(inHolder("Fried rice holder 1")));
}

TEST_F(BeachHut, ALemonCaughtOnItsWayToTheHolderStaysOnThePlate) {
    startShift(6, 150, {{"T6_B1"}});
    cook("Table6 Rice", "Rice pan 1");
    const Ref<Food> lemon = make("Table6 Lemon Cutter", "Lemon holder 1");
    player.tap(lemon);
    // Lets the lemon's old flight time run out, so that a flight still going would show as a
    // changed parent or position.
    player.wait(1);
    EXPECT_EQ(lemon->parent(), plate("Rice plate 1")->parentOfItems);
    EXPECT_EQ(lemon->localPosition(), Vec2{});
    EXPECT_TRUE(the<ReadyToServeItemHolder>("Lemon holder 1")->isFree);
}

TEST_F(BeachHut, FruitNeedsSyrupAndTakesTheColourLastPoured) {
    setSaved(upgradeTable6IceMaker, 2);
    setSaved(unlockTable6IceCup, 1);
    startShift(6, 150, {{"T6_B1"}});
    shaveIce();
    EXPECT_EQ(player.find("Table6_Ice").size(), 2u) << "the portion without a cup is gone";

    player.tap("Table6 Banana");
    // The banana was refused for want of syrup, so the cup still lists only itself and its ice.
    EXPECT_EQ(plate("Ice cup 1")->orderNames, (Keys{table6IceCup, table6Ice}));
    for (const char* addOn : {"Table6 Purple Syrup", "Table6 Red Syrup", "Table6 Banana"})
        player.tap(addOn);
    // The red syrup recoloured cup 1 and did not move on to cup 2, which is still plain ice. The
    // banana therefore takes its picture from the red set.
    EXPECT_EQ(plate("Ice cup 1")->idOfProduct, "T6_C6");
    EXPECT_EQ(plate("Ice cup 2")->idOfProduct, "T6_C1");
    EXPECT_EQ(plate("Ice cup 1")->parentOfItems->lastChild()->image()->picture,
              the<CupFruit>("Table6 Banana")->redImages[0]);
}

TEST_F(BeachHut, EachFinerSyrupAndFruitShowsInTheOrderBubble) {
    startShift(6, 150, {{"T6_C3"}});
    expectEachFinerIconToShow({"table6RedFlavourSprite", "table6PurpleFlavourSprite", "table6BananaSprite",
                               "table6BerrySprite", "table6StraberySprite"},
                              3, 1);
}

TEST_F(BeachHut, ShavedIceLiesInTheTrayForASecondWhileTheMachineIgnoresTaps) {
    startShift(6, 150, {{"T6_B1"}});
    const auto shaver = the<Maker>("Ice shaver");
    player.tap(shaver);
    // The ice is in the tray by now. Half a second later it must still be there, and after a full
    // second it must be in the cup, so the two waits below enclose the move.
    player.wait(8.3f);
    EXPECT_TRUE(shaver->readyToServeItem->isShown());
    EXPECT_FALSE(shaver->whileWorking.at(0)->isShown()) << "the crank has stopped";
    player.tap(shaver);
    player.wait(0.5f);
    EXPECT_FALSE(plate("Ice cup 1")->isMainItemPlaced);

    player.wait(0.5f);
    EXPECT_TRUE(plate("Ice cup 1")->isMainItemPlaced);
    EXPECT_TRUE(plate("Ice cup 1")->parentOfItems->children().front()->get<CookingItem>()->isCooked);
    EXPECT_FALSE(shaver->readyToServeItem->isShown());
    // The tap made while the ice lay in the tray must not have been saved up to start another
    // round.
    EXPECT_FALSE(shaver->isWorking);
}

TEST_F(BeachHut, SeveralCupsOfIceMoveTheTutorialOnOneStep) {
    setSaved(upgradeTable6IceMaker, 1);
    setSaved(unlockTable6IceCup, 1);
    startShift(6, 127, {{"T6_C2"}});
    shaveIce();
    // Card 1 and the extra cup fill more than one cup at once, which must still count as one step,
    // so the pointer stops at the syrup.
    EXPECT_EQ(Tutorial::instance->pointedAt, player.object("Table6 Purple Syrup"));
}

TEST_F(BeachHut, ACoconutIsServedOnceAndTheCutterWaitsForATap) {
    // Two equal orders, so that a coconut served twice would show as a second order filled.
    startShift(6, 150, {{"T6_D1", "T6_D1"}});
    const auto coconut = make("Coconut cutter", "Coconut holder 1").as<OrderServingScript>();
    player.wait(1);
    player.tap(coconut);
    // Taps the place where the coconut is now, while it is already on its way to the customer.
    player.tap(coconut->position());
    // Gives the cutter time to fill the holder again, had it started without a tap.
    player.wait(12);
    EXPECT_EQ(player.find<Customer>().front()->orderID, (Keys{"Order Served", "T6_D1"}));
    EXPECT_FALSE(inHolder("Coconut holder 1"));
}

} // namespace
} // namespace marvoni
