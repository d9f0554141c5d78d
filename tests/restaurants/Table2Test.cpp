// What is the fish shack's own: the jug and its glasses, the chopping board with its tray, and the press.
#include "KitchenTest.h"
#include "engine/widgets/Image.h"
#include "restaurants/table2/VegetablePress.h"
#include "shift/kitchen/PouringJug.h"

namespace marvoni {
namespace {

// Fixture for restaurant 2, with the first five unlocks on. Glasses, slices and cups are found by
// the number in their holder's name, counted from 1.
class FishShack : public KitchenTest {
protected:
    FishShack() { unlockItems = {0, 1, 2, 3, 4}; }

    Ref<Glass> glass(int number) { return the<Glass>("Glass holder " + std::to_string(number)); }
    Ref<Food> slice(int number) { return inHolder("Cucumber place " + std::to_string(number)); }
    // The wait covers both the chopping and the flight of the slices to the tray.
    void cut() {
        player.tap("Table2 Cucumber");
        player.wait(2.5f);
    }
    // The jug fills the glasses in turn, so the third being full means that all are. The extra
    // second gives the jug time to go home.
    void fillAllThreeGlasses() {
        ASSERT_TRUE(player.waitUntil([&] { return glass(3)->isFilled; }));
        player.wait(1);
    }
};

TEST_F(FishShack, TheJugFillsTheBoughtGlassesInTurnAndGoesHome) {
    // Level 1 means two glasses, so the third must still be empty at the end.
    setSaved(upgradeTable2Jug, 1);
    startShift(2, 30, {{"T2_D1", "T2_A1"}});
    ASSERT_TRUE(player.waitUntil([&] { return glass(1)->isFilled; }));
    player.tap(glass(2));
    EXPECT_FALSE(glass(2)->isInFlight);
    ASSERT_TRUE(player.waitUntil([&] { return glass(2)->isFilled; }));

    // A served glass is back after its flight, and full a move, a tilt and five seconds later.
    player.wait(1);
    const auto served = glass(1);
    player.tap(served);
    ASSERT_TRUE(player.waitUntil([&] { return !served->isFilled; }));
    // The refill is pinned between 5.3 and 5.5 seconds after the glass is emptied.
    player.wait(5.3f);
    EXPECT_FALSE(served->isFilled);
    player.wait(0.2f);
    EXPECT_TRUE(served->isFilled);

    // Six seconds is longer than one refill, so the jug would have filled the third glass by now
    // if it counted that one.
    player.wait(6);
    EXPECT_FALSE(glass(3)->isFilled);
    EXPECT_EQ(findFirst<PouringJug>()->localPosition(), Vec2());
    EXPECT_EQ(findFirst<PouringJug>()->rotation(), 0);
}

TEST_F(FishShack, AGlassIsServedOnceAndOneThatComesBackWhileTheJugIsBusyIsNotForgotten) {
    setSaved(upgradeTable2Jug, 2);
    startShift(2, 30, {{"T2_D1", "T2_D1", "T2_A1"}});
    fillAllThreeGlasses();
    const auto first = glass(1);
    const auto third = glass(3);
    const Vec2 place = third->position();
    player.tap(third);
    // The glass is already in flight, so a direct second call must leave the other order for a
    // drink open.
    third->serveOrder();
    EXPECT_EQ(std::ranges::count(player.find<Customer>().front()->orderID, "T2_D1"), 1);
    player.wait(1);
    // The jug is busy with the third glass when this one leaves and comes back. The glass has to
    // wait its turn, standing empty with a fill of 0.
    player.tap(first);
    player.wait(1);
    EXPECT_EQ(third->position(), place);
    EXPECT_EQ(first->liquid->fillAmount, 0);

    // Two refills of under 5.5 seconds each fit into this time, so both glasses are full only if
    // the jug goes on to the first by itself.
    player.wait(11);
    EXPECT_TRUE(third->isFilled);
    EXPECT_TRUE(first->isFilled);
    EXPECT_EQ(first->idOfProduct, "T2_D1");
}

TEST_F(FishShack, ACupOnItsWayToACustomerIsNotServedAgain) {
    setSaved(upgradeTable2VegiCupMaker, 1);
    startShift(2, 30, {{"T2_C1", "T2_C1", "T2_A1"}});
    player.tap(findFirst<VegetablePress>());
    ASSERT_TRUE(player.waitUntil([&] { return static_cast<bool>(inHolder("Cup holder 2")); }));
    const auto cup = inHolder("Cup holder 1").as<OrderServingScript>();
    player.tap(cup);
    // Called directly because the cup is already on its way. The second order and the second cup
    // must both be left alone.
    cup->serveOrder();
    player.wait(1);
    EXPECT_EQ(player.find<Customer>().front()->orderID, (Keys{"Order Served", "T2_C1", "T2_A1"}));
    EXPECT_TRUE(inHolder("Cup holder 2"));
}

TEST_F(FishShack, UnderAutoServeAFullGlassWaitsForWhoeverOrdersItLater) {
    startShift(2, 30, {{"T2_A1"}, {"T2_A1"}, {"T2_D1", "T2_A1"}});
    table()->activePowerUp(4);
    ASSERT_TRUE(player.waitUntil([&] { return glass(1)->isFilled; }));
    // Nobody present wants a drink, so the glass is offered in vain and must stay full for the
    // third customer.
    player.wait(2);
    ASSERT_TRUE(glass(1)->isFilled);

    awaitCustomers(3);
    player.wait(3);
    EXPECT_FALSE(glass(1)->isFilled);
    for (const auto& each : player.find<Customer>())
        EXPECT_EQ(std::ranges::count(each->orderID, "T2_D1"), 0);
}

TEST_F(FishShack, SlicesWaitInTheTrayForAnOctopusAndACutOnlyFillsItsFreePlaces) {
    startShift(2, 30, {{"T2_B1"}});
    cut();
    const auto first = slice(1);
    // With no octopus on a plate the slice has nowhere to go and stays in the tray.
    player.tap(first);
    EXPECT_EQ(slice(1), first);

    cook("Table2 Octopus", "Octopus stove 1");
    player.tap("Table2 Onion");
    // Octopus and onion alone match no dish. The slice tapped next completes T2_A3.
    EXPECT_EQ(plate("Octopus plate 1")->idOfProduct, "Garbage");
    player.tap(slice(2));
    EXPECT_EQ(plate("Octopus plate 1")->idOfProduct, "T2_A3");
    EXPECT_EQ(plate("Octopus plate 1")->price(), 5 + 3 + 1);
    EXPECT_FALSE(slice(2));

    // Only the second place is free, so one new slice is kept and the other two are lost. The
    // slice in the first place is still the same object.
    cut();
    EXPECT_EQ(slice(1), first);
    EXPECT_TRUE(slice(2));
    // The board, three in the tray and one on the plate.
    EXPECT_EQ(player.find("Table2_Salad_Cucumber").size(), 5u);
}

TEST_F(FishShack, ASliceTakenOnItsWayToTheTrayStaysOnThePlate) {
    startShift(2, 30, {{"T2_B1"}});
    cook("Table2 Octopus", "Octopus stove 1");
    // The last of the three slices lies on top.
    const auto place = the<ReadyToServeItemHolder>("Cucumber place 3");
    player.tap("Table2 Cucumber");
    // A place has its occupant while the slice is still flying, so this catches it before it
    // lands.
    ASSERT_TRUE(player.waitUntil([&] { return static_cast<bool>(place->occupant); }));
    const Ref<Food> flying = place->occupant;
    player.tap(flying);
    player.wait(1);
    // Taking the slice in flight must also give up the place reserved for it, or no later slice
    // could use it.
    EXPECT_TRUE(place->isFree);
    EXPECT_TRUE(flying->isWithin(plate("Octopus plate 1")));
    EXPECT_EQ(plate("Octopus plate 1")->idOfProduct, "T2_A2");
}

TEST_F(FishShack, ASliceLeavesTheHintThatItRaises) {
    startShift(2, 23, {{"T2_A2"}});
    cook("Table2 Octopus", "Octopus stove 1");
    cut();
    EXPECT_TRUE(player.sees("Tap on Cucumber"));
    // The tap ends the cucumber hint and raises the one for the plate. The old hint has to be
    // cleared before the new one appears, or the new one would be wiped with it.
    player.tap(slice(2));
    player.wait(1);
    EXPECT_TRUE(player.sees("Tap on Plate."));
}

TEST_F(FishShack, InstantCookingCutsAtOnceAndLeavesASecondForThePress) {
    setSaved(upgradeTable2VegiCupMaker, 2);
    startShift(2, 30, {{"T2_B1"}});
    table()->activePowerUp(2);
    const auto press = findFirst<VegetablePress>();
    // Kept from before the press starts, as the picture to compare with during and after its work.
    const Picture handleUp = press->handlePress->picture;
    player.tap("Table2 Cucumber");
    player.tap(press);
    // At 0.8 seconds the slices already lie in the tray while the press is still working with its
    // handle down. One second later its three cups are ready and the handle is back up.
    player.wait(0.8f);
    EXPECT_TRUE(slice(3));
    EXPECT_TRUE(press->isWorking);
    EXPECT_NE(press->handlePress->picture, handleUp);

    player.wait(1);
    EXPECT_TRUE(inHolder("Cup holder 3"));
    EXPECT_EQ(press->handlePress->picture, handleUp);
}

TEST_F(FishShack, AddOnsLookAsFineAsTheDishTheyLieOnOnThePlateAndInTheBubble) {
    setSaved(upgradeTable2Octopus, 2);
    setSaved(upgradeTable2SaladOnion, 1);
    setSaved(upgradeTable2Lobster, 1);
    setSaved(upgradeTable2SauceWhite, 2);
    startShift(2, 30, {{"T2_B1"}});
    cook("Table2 Octopus", "Octopus stove 1");
    cut();
    player.tap(slice(3));
    player.tap("Table2 Onion");
    cook("Table2 Lobster", "Lobster stove 1");
    player.tap("Table2 Pasta");
    player.tap("Table2 White Sauce");

    // The first part of each look comes from the dish and the second from the add-on's own level.
    // Octopus at 2 gives "+lavish" and onion at 1 gives "+fine", while the cucumber, which has no
    // upgrade, ends in "+plain".
    expectLooks(2, {
                       {"Octopus plate 1", table2Cucumber, "cucumber.svg+lavish+plain"},
                       {"Octopus plate 1", table2Onion, "onion.svg+lavish+fine"},
                       {"Lobster plate 1", table2Pasta, "pasta.svg+dressed+plain"},
                       {"Lobster plate 1", table2SauceWhite, "white_sauce.svg+dressed+finest"},
                   });
}

} // namespace
} // namespace marvoni
