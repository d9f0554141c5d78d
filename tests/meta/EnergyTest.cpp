/*
 * Checks the energy rules on the map: 5 units at most, ten minutes for a missing one, and a single
 * countdown for all that are missing. A test sets the units in the save, opens the map and moves
 * time by playing, by being away or by quitting in between. It then compares the units with the
 * timer, which must agree. Several tests set the clock back to show that time is neither paid
 * twice nor lost.
 */
#include "meta/OnTheMap.h"

#include "engine/widgets/Text.h"

namespace marvoni {
namespace {

constexpr int minute = 60;

class Energy : public OnTheMap {
protected:
    void openMapWith(int units) {
        set("firstTimeGiveAssets", 1);
        set("TotalEnergyOfTheGame", units);
        openMap();
    }
    /// Leaves the map for a while, and comes back with one unit less.
    void failAShiftOf(int seconds) {
        // The unit is taken while the game is closed, so the map finds both the loss and the time
        // away when it opens.
        player.quit();
        player.away(seconds);
        set("TotalEnergyOfTheGame", energy() - 1);
        openMap();
    }
    int energy() { return get("TotalEnergyOfTheGame"); }
    std::string timer() { return player.object("Refill time")->get<Text>()->text; }
};

TEST_F(Energy, IsGrantedOnlyOnce) {
    openMap();
    EXPECT_EQ(energy(), 5);
    EXPECT_EQ(timer(), "Time to Refill: ---");
    failAShiftOf(0);
    EXPECT_EQ(energy(), 4);
    EXPECT_EQ(timer(), "Time to Refill: 10:0");
}

TEST_F(Energy, RefillsOnAnOpenMapInMinutesOfSixtySeconds) {
    openMapWith(3);
    player.wait(minute);
    EXPECT_EQ(timer(), "Time to Refill: 19:0");
    // Nine minutes in, the timer reads 11:0. The unit comes one second later, as it falls below
    // that, and not at 10:0; the last unit comes a second after 0:0.
    player.wait(8 * minute);
    EXPECT_EQ(energy(), 3);
    player.wait(1);
    EXPECT_EQ(energy(), 4);
    player.wait(11 * minute - 1);
    EXPECT_EQ(timer(), "Time to Refill: 0:0");
    player.wait(1);
    EXPECT_EQ(timer(), "Time to Refill: ---");
    EXPECT_EQ(energy(), 5);
    EXPECT_EQ(get("isTimerRunningForEnergy"), 0);
}

TEST_F(Energy, CountsTimeAwayOnceAndInEveryCountdown) {
    openMapWith(1);
    player.away(25 * minute + 10);
    // Four missing units are 40:00, less 25:10 is 14:50. That is still two units to come, so 3 are
    // there.
    EXPECT_EQ(timer(), "Time to Refill: 14:50");
    EXPECT_EQ(energy(), 3);
    player.away(1);
    EXPECT_EQ(energy(), 3);
    player.away(365 * 24 * 60 * minute);
    player.wait(1.1f);
    EXPECT_EQ(energy(), 5);

    set("TotalEnergyOfTheGame", 3);
    failAShiftOf(0);
    player.away(10 * minute);
    // A countdown begun after a finished one counts time away as well: 2 units and ten minutes
    // make 3.
    EXPECT_EQ(energy(), 3);
}

TEST_F(Energy, ANewCountdownKeepsOnlyTheMinutesNotYetPaidOut) {
    openMapWith(2);
    player.wait(25 * minute);
    ASSERT_EQ(energy(), 4);
    failAShiftOf(2 * minute);
    EXPECT_EQ(energy(), 3);
    // Five minutes were left of 30, and two more pass while closed. The lost unit adds ten to the
    // remaining three: 13.
    EXPECT_EQ(timer(), "Time to Refill: 13:0");
}

TEST_F(Energy, AShiftLostWhileAwayIsNotHiddenByTheUnitsEarnedMeanwhile) {
    openMapWith(2);
    failAShiftOf(12 * minute);
    EXPECT_EQ(energy(), 2);
    // 30 - 12 + 10 = 28 minutes, which is three units to come.
    EXPECT_EQ(timer(), "Time to Refill: 28:0");
}

TEST_F(Energy, AClockSetBackOrALostMomentCostsNothing) {
    openMapWith(4);
    player.away(-180 * minute);
    EXPECT_EQ(timer(), "Time to Refill: 10:0");

    // Text that is no number, a number with a letter behind it, the smallest 64-bit value, from
    // which a difference would overflow, and one too large for 64 bits. After each the countdown
    // starts afresh.
    for (const char* moment : {"", "soon", "12x", "-9223372036854775808", "99999999999999999999"}) {
        player.quit();
        player.save().setString("energyTimeInMiliSecondsToStore", moment);
        openMap();
        EXPECT_EQ(timer(), "Time to Refill: 10:0") << moment;
    }
}

TEST_F(Energy, AClockSetBackADayAndRightAgainRefillsNothing) {
    openMapWith(0);
    int refills = 0;
    for (int trip = 0; trip < 5; ++trip) {
        setTheClockBackADayAndRightAgain();
        // Energy is put back to 0 after a payout, so that one in a later trip would be counted
        // too.
        if (energy() > 0) {
            ++refills;
            player.quit();
            set("TotalEnergyOfTheGame", 0);
            openMap();
        }
    }
    EXPECT_EQ(refills, 0);
    // Five missing units are 50 minutes; only the seconds spent on the trips are gone.
    EXPECT_TRUE(timer().starts_with("Time to Refill: 49:")) << timer();
    player.away(10 * minute);
    EXPECT_EQ(energy(), 1);
}

TEST_F(Energy, WhileTheClockLagsThePlayingCountsAndNothingCountsTwice) {
    openMapWith(4);
    player.away(-day);
    player.wait(4 * minute);
    player.quit();
    player.away(minute);
    openMap();
    EXPECT_EQ(timer(), "Time to Refill: 6:0") << "the time away counts once the clock has caught up";

    player.quit();
    // The clock is now 4 + 1 + 2 = 7 minutes past the start, which leaves 3 of 10. The 4 minutes
    // already counted in play are not taken off again.
    player.away(day + 2 * minute);
    openMap();
    EXPECT_EQ(timer(), "Time to Refill: 3:0") << "the clock is right again";
    player.wait(3 * minute + 1);
    EXPECT_EQ(energy(), 5);
}

TEST_F(Energy, AShiftLostWhileTheClockLagsKeepsTheMinutesPlayed) {
    openMapWith(2);
    player.away(-day);
    player.wait(25 * minute);
    ASSERT_EQ(energy(), 4);
    failAShiftOf(0);
    EXPECT_EQ(energy(), 3);
    // 30 - 25 leaves 5 minutes, and the lost unit adds 10.
    EXPECT_EQ(timer(), "Time to Refill: 15:0");
}

TEST_F(Energy, ACountdownBegunWhileTheClockLagsStartsNoEarlierThanTheLastOne) {
    openMapWith(4);
    player.wait(10 * minute + 1);
    ASSERT_EQ(energy(), 5);
    player.quit();
    // Were the new countdown to start at this earlier time, the 30 minutes by which the clock is
    // put right below would pay a unit.
    player.away(-30 * minute);
    failAShiftOf(0);
    EXPECT_EQ(timer(), "Time to Refill: 10:0");
    player.quit();
    player.away(30 * minute);
    openMap();
    EXPECT_EQ(energy(), 4);
    EXPECT_EQ(timer(), "Time to Refill: 10:0") << "the clock has just caught up with the moment it was left at";
}

TEST_F(Energy, TheCountdownIsSavedFromItsFirstSecond) {
    openMapWith(2);
    EXPECT_EQ(get("SaveSecStatusForEnergy"), 30 * minute);
    // The save holds milliseconds and the device 10'000 ticks for each; they may differ by a
    // second.
    EXPECT_NEAR(std::stod(player.save().getString("energyTimeInMiliSecondsToStore")), player.device.ticks / 1e4, 1000);
}

TEST_F(Energy, IsSoldForGemsToAPlayerWhoHasNone) {
    set("TotalGemsOfTheGame", 49);
    openMapWith(0);
    press("Levels/1");
    EXPECT_TRUE(player.sees("You don't have enough energy"));
    press("Get energy");
    EXPECT_TRUE(player.sees("Get 5 Energies By 50 Gems"));
    press("Buy energy");
    EXPECT_TRUE(isShown("Shop"));
    EXPECT_EQ(energy(), 0);

    set("TotalGemsOfTheGame", 50);
    press("Close shop");
    // One purchase costs all 50 gems; the second press must neither charge nor add anything.
    pressTwice("Buy energy");
    EXPECT_EQ(energy(), 5);
    EXPECT_EQ(get("TotalGemsOfTheGame"), 0);
    press("Levels/1");
    EXPECT_TRUE(player.sees("LEVEL 1 - 1"));
}

} // namespace
} // namespace marvoni
