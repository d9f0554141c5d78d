/*
 * Tests what the map gives away: the prize wheel, the cupcake oven and the achievements. Saved
 * counters are set up before the map opens and compared after the taps, with double taps to show
 * that nothing is paid or charged twice. Time moves in two ways: wait plays on, while away shifts
 * the clock as if the game had been left. The timers must honour both, yet gain nothing from a
 * clock that is set back and then right again.
 */
#include "OnTheMap.h"

#include "engine/widgets/Text.h"

namespace marvoni {
namespace {

const std::string gems = "TotalGemsOfTheGame";

class PrizeWheel : public OnTheMap {
protected:
    // Runs after the base constructor and undoes its quieting, so here the wheel opens by itself
    // with the map.
    PrizeWheel() { set("isTimerRunningForSpinWheel", 0); }

    /// By sector.
    std::vector<int> stock() {
        // The order is that of the sectors on the wheel. The tests use a sector's number as the
        // index, so the keys must not be rearranged.
        std::vector<int> counts;
        for (const char* key :
             {"NumberOfExtraVailableCustomers", "TotalNumberOFAutoServeCustomerBoosts",
              "NumberOfExtraVailableTimeInSeconds", "NumberOfSecondChanceAvailable", "TotalNumberOFDoubleCoinsBoosts",
              "TotalNumberOFInstantBoosts", "TotalNumberOFNoBurnBoosts", "TotalNumberOFCustomersBoosts"})
            counts.push_back(get(key));
        return counts;
    }

    // Counts the kinds of prizes held, not the pieces: two of one boost are still one.
    int prizesHeld() {
        const std::vector<int> counts = stock();
        return std::ranges::count_if(counts, [](int count) { return count > 0; });
    }

    void spinToTheClaim() {
        player.tap("Wheel dialog/Spin");
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(player.waitUntil([&] { return isShown("Prize"); }));
        player.wait(0.5f);
    }
};

TEST_F(PrizeWheel, EverySectorPaysOnceWhatItStopsOn) {
    const int amounts[] = {2, 1, 2, 2, 1, 1, 1, 1};
    set(gems, 10'000);
    openMap();
    int spins = 0;
    // Where the wheel stops is not known beforehand, so it is spun until all eight kinds are held.
    // The limit of 100 keeps a sector that is never hit from looping forever.
    for (; prizesHeld() < 8 && spins < 100; ++spins) {
        std::vector<int> expected = stock();
        spinToTheClaim();
        // Two full turns come first, and each sector spans 45 degrees: a rotation of 855 leaves
        // 135, which is sector 3.
        const int sector = (player.object("Wheel")->rotation() - 720) / 45;
        expected.at(sector) += amounts[sector];
        pressTwice("Claim prize");
        // Comparing the whole stock also catches a prize that went to the wrong counter.
        ASSERT_EQ(stock(), expected);
        press("Wheel button");
    }
    EXPECT_EQ(prizesHeld(), 8);
    // 30 spins, for example, cost 20 * 29 = 580 gems.
    EXPECT_EQ(get(gems), 10'000 - 20 * (spins - 1)) << "only the first was free";
}

TEST_F(PrizeWheel, TheCooldownRunsOnWhileAwayAndThenOpensTheWheel) {
    openMap();
    player.tap("Wheel dialog/Spin");
    EXPECT_TRUE(player.sees("2h:0m:0"));
    player.wait(1.1f);
    EXPECT_TRUE(player.sees("1h:59m:59"));

    player.quit();
    // The cooldown lasts 7200 seconds. The 1.1 played, 7100 away, 0.5 for opening the map and 98
    // of waiting make 7199.6, just too early, and the next three seconds pass the end.
    player.away(7100);
    openMap();
    EXPECT_FALSE(isShown("Wheel dialog"));
    player.wait(98);
    EXPECT_FALSE(isShown("Wheel dialog"));
    player.wait(3);
    EXPECT_TRUE(player.sees("This one is free!"));
}

TEST_F(PrizeWheel, AClockSetBackADayAndRightAgainGivesNoFreeSpin) {
    openMap();
    spinToTheClaim();
    pressTwice("Claim prize");
    int freeSpins = 0;
    for (int trip = 0; trip < 5; ++trip) {
        setTheClockBackADayAndRightAgain();
        if (player.sees("This one is free!")) {
            ++freeSpins;
            // Claiming puts the wheel back on its cooldown, so each trip is judged by itself.
            spinToTheClaim();
            pressTwice("Claim prize");
        }
    }
    EXPECT_EQ(freeSpins, 0);
    // The five trips take well under a minute of play, so the cooldown must have lost only that,
    // and not have grown by the day either.
    EXPECT_TRUE(player.object("Cooldown")->get<Text>()->text.starts_with("1h:59m:"));
    player.away(2 * 3600);
    player.wait(1.1f);
    EXPECT_TRUE(player.sees("This one is free!"));
}

TEST_F(PrizeWheel, LeavingInTheMiddleOfASpinStillPays) {
    openMap();
    press("Wheel dialog/Spin");
    // The wheel is still turning after 1.1 seconds, so the prize seen below was paid by closing
    // the game.
    ASSERT_EQ(prizesHeld(), 0);
    player.quit();
    EXPECT_EQ(prizesHeld(), 1);
}

TEST_F(PrizeWheel, WithoutGemsTheShopOpensAndLeadsBack) {
    openMap();
    spinToTheClaim();
    press("Claim prize");
    // The free spin is used up by now, so this one costs 20 gems and 19 fall one short.
    press("Wheel button");
    set(gems, 19);
    press("Wheel dialog/Spin");
    EXPECT_EQ(get(gems), 19);
    press("Close shop");
    press("Close wheel");
    EXPECT_TRUE(Player::canTap(player.object("Wheel button")));
}

class CupcakeMaker : public OnTheMap {
protected:
    // With 11 levels done the player is at level 12, where the oven unlocks.
    CupcakeMaker() { set("LevelNumber", 11); }
    int cupcakes() { return get("TotalCupCakesOfTheGame"); }

    static constexpr int bakingSeconds = 3 * 3600;
};

TEST_F(CupcakeMaker, StaysLockedUpToLevelTenAlsoAfterAResume) {
    set("LevelNumber", 10);
    openMap();
    // Coming back from the background must not start the baking while the oven is locked.
    player.away(60);
    EXPECT_FALSE(isShown("Baking") || isShown("Enlarge batch"));
    press("Cupcake oven");
    EXPECT_TRUE(player.sees("Unlocks at Level 12!"));
    EXPECT_EQ(cupcakes(), 0);
}

TEST_F(CupcakeMaker, WelcomesOnceThenBakesOneBatchAtATime) {
    openMap();
    EXPECT_EQ(cupcakes(), 5);
    // Together with the waits this stays about 7.5 seconds short of a full baking.
    player.away(bakingSeconds - 10);
    player.wait(2);
    EXPECT_FALSE(isShown("Cupcake batch"));

    player.quit();
    // Time for ten batches still yields one: 5 welcome cupcakes and a batch of 5 make 10. The next
    // baking starts only when the batch is taken, hence the fresh countdown.
    player.away(10 * bakingSeconds);
    openMap();
    player.wait(1);
    pressTwice("Cupcake batch");
    EXPECT_EQ(cupcakes(), 10);
    EXPECT_TRUE(player.sees("2h:59m:59"));
    player.wait(4);
    EXPECT_EQ(player.object("Cupcake stock")->childCount(), 0);
}

TEST_F(CupcakeMaker, AClockSetBackADayAndRightAgainBakesNothing) {
    openMap();
    int batches = 0;
    for (int trip = 0; trip < 5; ++trip) {
        setTheClockBackADayAndRightAgain();
        if (isShown("Cupcake batch")) {
            // Taking the batch starts a new baking, so a later trip could be caught as well.
            ++batches;
            pressTwice("Cupcake batch");
        }
    }
    EXPECT_EQ(batches, 0);
    EXPECT_TRUE(player.sees("2h:59m:"));
    player.away(bakingSeconds);
    player.wait(1);
    EXPECT_TRUE(isShown("Cupcake batch"));
}

TEST_F(CupcakeMaker, InstantDeliveryChargesOnceAndOnlyWhileBaking) {
    set(gems, 25);
    openMap();
    press("Baking");
    // One delivery costs 10 gems. A second charge would leave 5 of the 25.
    pressTwice("Buy instant batch");
    EXPECT_EQ(get(gems), 15);
    press("Cupcake batch");

    press("Baking");
    // The batch gets ready while the offer is still open. Buying now must cost nothing, and the
    // offer must not stay in the way of the batch.
    player.away(bakingSeconds);
    player.wait(1.5f);
    press("Buy instant batch");
    EXPECT_EQ(get(gems), 15);
    EXPECT_TRUE(Player::canTap(player.object("Cupcake batch")));
}

TEST_F(CupcakeMaker, FifteenUpgradesGrowTheBatchToFifty) {
    set(gems, 14);
    openMap();
    press("Enlarge batch");
    // An upgrade costs 15 gems, so 14 lead to the shop.
    press("Buy bigger batch");
    EXPECT_TRUE(isShown("Gems page"));
    press("Close shop");

    set(gems, 1000);
    // Two taps more than there are upgrades: 15 are sold for 225 gems, and the last two must not
    // be charged.
    for (int taps = 0; taps < 17; ++taps)
        player.tap("Buy bigger batch");
    EXPECT_EQ(get(gems), 1000 - 15 * 15);

    player.away(bakingSeconds);
    openMap();
    player.wait(1);
    press("Cupcake batch");
    // The welcome gift of 5 and one full batch of 50.
    EXPECT_EQ(cupcakes(), 5 + 50);
    EXPECT_FALSE(isShown("Enlarge batch"));
}

using Achievements = OnTheMap;

TEST_F(Achievements, AReachedGoalPaysOnceAndMovesToTheEnd) {
    set("Good Day!", 70);
    set("Bonus Customer", 299);
    openMap();
    press("Goals button");
    press("Missions tab");
    // Progress beyond the goal is shown capped, 70 as "50/50", while 299 stays one short and
    // cannot be claimed.
    EXPECT_TRUE(player.sees("50/50") && player.sees("299/300"));
    EXPECT_FALSE(isShown("Bonus Customer/Claim"));

    // The payment is measured as a difference, because this test does not set the starting
    // amounts.
    const int coinsBefore = get("TotalCoins"), gemsBefore = get(gems);
    pressTwice("Good Day!/Claim");
    EXPECT_EQ(get("TotalCoins") - coinsBefore, 150);
    EXPECT_EQ(get(gems) - gemsBefore, 5);

    openMap();
    press("Goals button");
    press("Missions tab");
    const auto row = player.object("Good Day!");
    EXPECT_FALSE(isShown("Good Day!/Claim"));
    // A claimed goal goes below the open ones, and the place must hold after the map is opened
    // again.
    EXPECT_TRUE(row == row->parent()->lastChild());
}

} // namespace
} // namespace marvoni
