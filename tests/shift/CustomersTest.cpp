// Customers coming, waiting, being served and paying; and what keeps them patient.
#include "ShiftTest.h"
#include "shift/hud/Combo.h"
#include "shift/kitchen/ReadyToServeItemHolder.h"

namespace marvoni {
namespace {

using Customers = ShiftTest;

// Plays short shifts at the grill and checks when customers arrive, how long they wait and what
// they pay. A story first puts saved values in place, then calls play, which writes the level into
// the economy and opens the table, so boosts and stocks have to be stored before that call. From
// there it moves game time with waits and taps, and reads the outcome from the seated list, the
// table's counters, the clock and the saved values.
TEST_F(Customers, FourComeOnScheduleAndTheRestOnePerDeparture) {
    play({.targetCoins = 999, .targetCustomerTime = 300}, {1, 1, 1, 1, 2, 3});
    const double start = gameTime();
    // Due times run from the opened scene. The count trails the seats already checked, so the
    // first round waits for more than 0 seated and the next for more than 1.
    for (std::size_t count = 0; const double due : {3, 8, 15, 24}) {
        await([&] { return seated().size() > count; });
        EXPECT_NEAR(gameTime() - start, due, 0.1);
        ++count;
    }
    player.wait(20);
    EXPECT_EQ(seated().size(), 4u);
    // With no target time given, the clock shows customers still to come: 6 in the level less 4
    // seated leaves 2.
    EXPECT_EQ(clock(), 2);

    serveCustomer();
    ASSERT_EQ(seated().size(), 4u);
    // The level's fifth entry has 2 juices, so an order of 2 at the back shows that the next in
    // line took the freed place.
    EXPECT_EQ(seated().back()->orderID.size(), 2u);
    EXPECT_EQ(table().currentCoins, juicePrice);
}

TEST_F(Customers, PatienceGrowsWithTheOrderAndTurnsToAngerAtHalf) {
    struct Case {
        int juices, customerTime, angryAfter, leavesAfter;
    };
    // One juice gets a third of the customer time, two get half and three the whole: 30 gives 10,
    // 15 and 30 seconds. Fractions go up, so 10 / 3 becomes 4, and half of 15 becomes 8.
    for (const Case each : {Case{1, 30, 5, 10}, {2, 30, 8, 15}, {3, 30, 15, 30}, {1, 10, 2, 4}}) {
        play({.targetCoins = 999, .targetCustomerTime = each.customerTime}, {each.juices});
        const auto customer = awaitOrder();
        const double start = gameTime();
        await([&] { return customer->isAngery; });
        EXPECT_NEAR(gameTime() - start, each.angryAfter, 0.1);
        await([&] { return customer->isTimeOut; });
        EXPECT_NEAR(gameTime() - start, each.leavesAfter, 0.1);
    }
    // The count is saved across the four shifts, and each of them lost one customer.
    EXPECT_EQ(stored("Being Lazy"), 4);
}

TEST_F(Customers, AnAngryOnePaysForWhatTheyGotButGivesNoThumbsUp) {
    play({.targetThumbsUp = 2, .targetCustomerTime = 30}, {2, 3});
    const auto halfServed = awaitOrder();
    serveJuice();
    await([&] { return halfServed->isTimeOut; });
    // The front seat is read afresh at each poll, so this moves on to the second customer once the
    // first has left the list.
    await([&] { return seated().front()->isAngery; });
    serveCustomer();
    // One juice for the customer who left and three for the angry one make 4 paid dishes.
    EXPECT_EQ(table().currentCoins, 4 * juicePrice);
    EXPECT_EQ(table().thumbsUp, 0);

    play({.targetThumbsUp = 2, .targetCustomerTime = 300}, {1, 1});
    serveCustomer();
    EXPECT_EQ(table().thumbsUp, 1);
}

TEST_F(Customers, PatienceRunningOutUnderTheLastDishPaysOnce) {
    play({.targetCoins = 999, .targetCustomerTime = 30}, {1, 3, 3, 3, 3, 3});
    const auto customer = awaitOrder();
    await([&] { return customer->timeOfCustomer == 1; });
    // Serving this late in the last second puts the dish on its way while patience ends, so both
    // ways of leaving compete for one payment.
    player.wait(0.8f);
    serveJuice();
    player.wait(3);
    EXPECT_EQ(table().currentCoins, juicePrice);
    EXPECT_EQ(table().customersInOut, 1);
}

TEST_F(Customers, DishesThatServeThemselvesTogetherArePaidOnceAndMakeACombo) {
    save().setInt(numberOfAutoServeCustomerBoosts, 1);
    save().setInt(autoServeCustomers, 1);
    play({.targetDishes = 3, .targetCustomerTime = 300}, {3});
    awaitDialog("Completion");
    EXPECT_EQ(table().currentCoins, 3 * juicePrice);
    EXPECT_EQ(table().serveDishes, 3);
    EXPECT_EQ(table().customersInOut, 1);
    EXPECT_EQ(table().combo->comboCounter, 3);
    EXPECT_EQ(stored(totalCoins), 3 * juicePrice + table().combo->comboCoins);
    EXPECT_EQ(stored("Good Day!"), 1);
    EXPECT_EQ(stored("Hot Summer/Cold Winter"), 3);
}

TEST_F(Customers, AComboLastsLongerWithEachStepAndStopsGrowingAtItsMarkers) {
    play({.targetCoins = 999, .targetCustomerTime = 900}, {3});
    Combo& combo = *table().combo;
    EXPECT_EQ(combo.doComboOn(10), 0);
    EXPECT_EQ(combo.comboCoins, 0);
    for (int step = 1; step <= 6; ++step) {
        // The window is comboTimer plus 2 seconds for each point of the counter, and 0.2 less
        // stays just inside it. The result climbs 1, 2, 3, 4 and then stays at 4 for steps 5 and
        // 6.
        player.wait(combo.comboTimer + 2.f * float(combo.comboCounter) - 0.2f);
        EXPECT_EQ(combo.doComboOn(10), std::min(step, 4));
    }
    EXPECT_GT(combo.comboCoins, 0);
    // By the same formula a counter of 5 gives 10 extra seconds, so 10.2 falls just outside and
    // the combo starts over.
    player.wait(combo.comboTimer + 10.2f);
    EXPECT_EQ(combo.doComboOn(10), 0);
}

TEST_F(Customers, TimeRunningOutCancelsAWalkInAndVoidsADishInTheAir) {
    // The third customer is sent at 15 s, one second before the clock runs out.
    play({.targetTime = 13, .targetCoins = 999, .targetCustomerTime = 300}, {1, 1, 1, 1});
    await([&] { return clock() == 1; });
    player.wait(0.8f);
    const auto walker = seated().at(2);
    serveJuice();
    awaitDialog("Offer");
    EXPECT_FALSE(walker->isWaiting);
    EXPECT_FALSE(walker->isSent);
    EXPECT_EQ(table().currentCoins, 0);
    EXPECT_EQ(table().combo->comboCounter, 0);
    EXPECT_TRUE(std::ranges::none_of(findAll<ReadyToServeItems>(), [](auto item) { return item->isSentToCustomer; }));
}

TEST_F(Customers, ACandyHoldsEverybodyForHalfAMinuteAndASecondTapSpendsNothing) {
    save().setInt(levelNumber, 15);
    play({.targetCoins = 999, .targetCustomerTime = 30}, {1, 2});
    EXPECT_EQ(stored(totalCandies), 5);
    const auto first = awaitOrder();
    player.wait(2);
    doubleTap("Candy button");
    EXPECT_EQ(stored(totalCandies), 4);

    player.wait(30);
    // One juice alone would give 10 seconds, so the 30 shows that the candy also filled up the
    // first customer's patience. The second has the usual 15 for two juices.
    EXPECT_EQ(first->timeOfCustomer, 30);
    EXPECT_EQ(seated().at(1)->timeOfCustomer, 15);
    player.wait(3.5f);
    EXPECT_EQ(first->timeOfCustomer, 28);
    EXPECT_EQ(seated().at(1)->timeOfCustomer, 13);
}

TEST_F(Customers, ACupcakeCalmsWhoeverHasLeastPatienceAndASecondTapSpendsNothing) {
    save().setInt(levelNumber, 11);
    save().setInt(totalCupCakes, 3);
    play({.targetCoins = 999, .targetCustomerTime = 30}, {3, 1});
    EXPECT_FALSE(player.object("Candy button")->isShown());
    const auto hurried = awaitOrder(1);
    await([&] { return hurried->isAngery; });
    doubleTap("Cupcake button");
    player.wait(0.5f);
    EXPECT_EQ(stored(totalCupCakes), 2);
    EXPECT_FALSE(hurried->isAngery);
    EXPECT_EQ(hurried->timeOfCustomer, 30);
    // The front customer has been waiting longer and is still below 25, so the cupcake went to one
    // person and not to both.
    EXPECT_LT(seated().front()->timeOfCustomer, 25);
}

TEST_F(Customers, AnUnlockLevelSendsItsFirstAloneAndStartsTheClockAfterwards) {
    play({.levelNumber = 3, .targetTime = 60, .targetCoins = 999, .targetCustomerTime = 9, .unlockItemNumbers = {0}},
         {1, 3, 3});
    EXPECT_EQ(stored("Unlock_Item_StatusTable1 Lettuce"), 1);
    player.wait(40);
    ASSERT_EQ(seated().size(), 1u);
    // One juice at a customer time of 9 would normally last 3 seconds; here 40 pass without anger.
    EXPECT_FALSE(seated().front()->isAngery);
    EXPECT_EQ(clock(), 59);

    serveCustomer();
    player.wait(2.5f);
    EXPECT_TRUE(seated().empty());
    player.wait(2);
    EXPECT_EQ(seated().size(), 1u);
    EXPECT_EQ(clock(), 58);
}

} // namespace
} // namespace marvoni
