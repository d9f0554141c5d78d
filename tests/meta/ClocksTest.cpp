/*
 * Checks that the energy refill and the cupcake batch count real elapsed time, whatever screen is
 * open and whatever happens to the clock or the time zone. Countdowns prepares a save with both
 * running and offers ways to leave the map and return; the tables of lambdas combine these into
 * stories, and one parameterised test runs every story of its table. The tests read the countdowns
 * off the map's texts, so a story has to end on the map. The last ones cover time closed under a
 * clock set back, and saves that hold local times.
 */
#include "meta/OnTheMap.h"

#include "engine/widgets/Text.h"
#include "playtest/Shifts.h"

#include <cmath>
#include <cstdio>

namespace marvoni {
namespace {

constexpr int hour = 3600;
constexpr int minute = 60;
constexpr int bakingSeconds = 3 * hour;

/// The energy refill and the cupcake batch run, in a zone two hours ahead of universal time.
class Countdowns : public OnTheMap {
public:
    using OnTheMap::openMap;
    using OnTheMap::player;

    // One unit short of the full 5, so the refill starts at ten minutes. The flag marks the first
    // grant as made; without it the map would fill the energy up.
    Countdowns() {
        set("LevelNumber", 11);
        set("firstTimeGiveAssets", 1);
        set("TotalEnergyOfTheGame", 4);
        setZone(2);
    }

    void setZone(double hoursAhead) {
        // Rounded to whole ticks, as the zone may be a fraction of an hour, such as 5.5, or lie
        // behind universal time.
        player.device.localOffset = std::llround(hoursAhead * hour * PretendDevice::ticksPerSecond);
    }
    int energy() { return get("TotalEnergyOfTheGame"); }
    std::string refillTime() { return player.object("Refill time")->get<Text>()->text; }
    /// Seconds left of the batch.
    int batchLeft() {
        const std::string text = player.object("Baking time")->get<Text>()->text;
        int hours = 0, minutes = 0, seconds = 0;
        EXPECT_EQ(std::sscanf(text.c_str(), "%dh:%dm:%d", &hours, &minutes, &seconds), 3) << text;
        return hours * hour + minutes * minute + seconds;
    }

    void tenMinutes() { player.wait(10 * minute); }
    void setTheClockBackADay() { player.away(-day); }
    // The map is left before the time passes and opened again after it, so the countdowns have to
    // catch up from what was kept.
    void inAShift(const std::function<void()>& meanwhile) {
        openShift(player, {12, 1});
        meanwhile();
        openMap();
    }
    // As inAShift, but the game has quit: what is left of the countdowns must come from the save.
    void closed(const std::function<void()>& meanwhile) {
        player.quit();
        meanwhile();
        openMap();
    }
};

struct TenMinutes {
    const char* name;
    // A plain function pointer, so the lambdas in the table may capture nothing and get the
    // fixture as an argument. They are not members of it, which is why Countdowns makes its
    // helpers public.
    void (*pass)(Countdowns& game);

    // GoogleTest finds this by its argument type and prints the name in place of the raw bytes.
    friend void PrintTo(const TenMinutes& each, std::ostream* out) { *out << each.name; }
};

class TimeCounts : public Countdowns, public testing::WithParamInterface<TenMinutes> {};

TEST_P(TimeCounts, TenMinutesGiveOneEnergyAndBakeTenMinutes) {
    openMap();
    ASSERT_EQ(refillTime(), "Time to Refill: 10:0");
    const int before = batchLeft();
    GetParam().pass(*this);
    // A little over the ten minutes, to carry the refill past its last second. This and the way
    // there and back stay inside the 5 seconds allowed for the batch.
    player.wait(1.1f);
    EXPECT_EQ(energy(), 5);
    EXPECT_EQ(refillTime(), "Time to Refill: ---");
    EXPECT_NEAR(before - batchLeft(), 10 * minute, 5);
}

const TenMinutes tenMinutes[] = {
    {"InAShift", [](Countdowns& game) { game.inAShift([&] { game.tenMinutes(); }); }},
    {"InAShiftWithTheClockSetBackADay",
     [](Countdowns& game) { game.inAShift([&] { game.setTheClockBackADay(), game.tenMinutes(); }); }},
    {"InAShiftWithTheClockSetBackOnTheMap",
     [](Countdowns& game) { game.setTheClockBackADay(), game.inAShift([&] { game.tenMinutes(); }); }},
    {"InAShiftAsTheClocksGoBackForTheWinter",
     [](Countdowns& game) { game.inAShift([&] { game.setZone(1), game.tenMinutes(); }); }},
    {"OnTheMainMenuWithTheClockSetBackADay",
     [](Countdowns& game) {
         game.setTheClockBackADay();
         game.player.open("Main Menu");
         game.tenMinutes();
         game.openMap();
     }},
    {"InTheBackgroundWithTheClockSetBackADay",
     [](Countdowns& game) { game.setTheClockBackADay(), game.player.away(10 * minute); }},
    {"ClosedAsTheClocksGoBackForTheWinter",
     [](Countdowns& game) { game.closed([&] { game.setZone(1), game.player.away(10 * minute); }); }},
    {"ClosedOnAJourneySevenHoursWest",
     [](Countdowns& game) { game.closed([&] { game.setZone(-5), game.player.away(10 * minute); }); }},
    {"InAShiftAfterAStartWithTheClockSetBackADay",
     [](Countdowns& game) {
         // The game is closed and started again while its clock is a day behind, and only then do
         // the ten minutes pass. They must count although the clock still reads less than when the
         // map was first opened.
         game.setTheClockBackADay();
         game.closed([] {});
         game.inAShift([&] { game.tenMinutes(); });
     }},
};

// The suffix becomes part of the test's name, so the names in the table must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Clocks, TimeCounts, testing::ValuesIn(tenMinutes),
                         [](const auto& info) { return std::string(info.param.name); });

class EveryScreen;

/// A while on one screen, from the map and back to it.
struct Screen {
    const char* name;
    void (*spendAWhile)(EveryScreen& game);

    friend void PrintTo(const Screen& each, std::ostream* out) { *out << each.name; }
};

/// With the advertisements and the store of a player who has consented, started from the main menu.
class EveryScreen : public Countdowns, public testing::WithParamInterface<Screen> {
public:
    EveryScreen() {
        player.device.online = true;
        set("HasAgreedWithPrivacy", 1);
        player.boot();
        player.wait(3);
    }

    /// Seconds left of the refill.
    int refillLeft() {
        int minutes = 0, seconds = 0;
        // Fails on a finished refill, which shows "---" in place of numbers; a while on a screen
        // has to stay well below ten minutes.
        EXPECT_EQ(std::sscanf(refillTime().c_str(), "Time to Refill: %d:%d", &minutes, &seconds), 2) << refillTime();
        return minutes * minute + seconds;
    }
    // A failed ASSERT returns from this helper only, so the story that called it still runs on.
    void waitFor(const std::function<bool()>& condition) { ASSERT_TRUE(player.waitUntil(condition, 20)); }
    /// On a screen that holds the game's time, which must stay held.
    void waitHeld(int seconds) {
        // Proves that the game's time really stood still; otherwise the countdowns could pass the
        // test by following game time.
        const double held = gameTime();
        player.wait(static_cast<float>(seconds));
        EXPECT_EQ(gameTime(), held);
    }
    bool showsAnAdvertisement() { return !player.objects("House advertisement").empty(); }
    void openTheShopsGems() {
        player.tap("Gems plus");
        player.wait(1.5f);
        player.tap("Gems tab");
        player.wait(1);
    }
    void closeTheShop() {
        player.tap("Close shop");
        player.wait(1);
    }
    /// From the map to the main menu, and Play brings the map back under an advertisement, which is tapped away.
    void underTheAdvertisementAfterPlay(int seconds) {
        player.open("Main Menu");
        player.wait(3);
        player.tap("Play");
        // The map is already loaded beneath the advertisement, so both are asked for before the
        // held time is measured.
        waitFor([&] { return sceneName() == firstMap && showsAnAdvertisement(); });
        waitHeld(seconds);
        player.tap(Vec2{640, 360});
        waitFor([&] { return !showsAnAdvertisement(); });
    }
};

TEST_P(EveryScreen, CountsEverySecondThatTheGameRuns) {
    openMap();
    const int refill = refillLeft(), batch = batchLeft();
    // The steady count is the measure here: it takes in the loading, taps and waits of the story,
    // whose length need not be known. Both countdowns must have lost the same number of seconds,
    // give or take one.
    const std::int64_t steadyBefore = player.device.steady;
    GetParam().spendAWhile(*this);
    ASSERT_EQ(sceneName(), firstMap);
    player.wait(1.1f);
    const double played = double(player.device.steady - steadyBefore) / PretendDevice::ticksPerSecond;
    EXPECT_NEAR(refill - refillLeft(), played, 1);
    EXPECT_NEAR(batch - batchLeft(), played, 1);
}

const Screen screens[] = {
    {"TheMap", [](EveryScreen& game) { game.player.wait(minute); }},
    {"TheHouseAdvertisementAfterPlay", [](EveryScreen& game) { game.underTheAdvertisementAfterPlay(minute); }},
    {"ARewardedVideo",
     [](EveryScreen& game) {
         game.openTheShopsGems();
         game.player.tap("Free gems/Price");
         game.waitFor([&] { return game.showsAnAdvertisement(); });
         game.waitFor([&] { return !game.showsAnAdvertisement(); });
         game.closeTheShop();
     }},
    {"AStorePurchaseSheet",
     [](EveryScreen& game) {
         game.openTheShopsGems();
         game.player.tap("100 gems/Price");
         game.waitHeld(minute);
         game.player.back();
         game.player.wait(1);
         game.closeTheShop();
     }},
    {"ThePauseDialogInAShift",
     [](EveryScreen& game) {
         game.inAShift([&] {
             game.player.wait(5);
             game.player.tap("Pause button");
             game.waitFor([&] { return game.player.object("Pause")->isShown(); });
             game.player.wait(1);
             game.waitHeld(minute);
             game.player.tap(Vec2{640, 360});
         });
     }},
};

INSTANTIATE_TEST_SUITE_P(Clocks, EveryScreen, testing::ValuesIn(screens),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain test on the parameterised fixture: it has no parameter, so GetParam must not be called
// in it.
TEST_F(EveryScreen, TenMinutesUnderAnAdvertisementGiveTheUnitThatFellDueThere) {
    set("TotalEnergyOfTheGame", 3);
    openMap();
    ASSERT_EQ(refillTime(), "Time to Refill: 20:0");
    // Two units short is 20 minutes. Ten of them pay one unit, and the menu and the waits around
    // the advertisement bring the rest just under ten, hence "9:".
    underTheAdvertisementAfterPlay(10 * minute);
    player.wait(1.1f);
    EXPECT_EQ(energy(), 4);
    EXPECT_TRUE(refillTime().starts_with("Time to Refill: 9:")) << refillTime();
}

TEST_F(Countdowns, AClockSetBackPaysNothingForTheTimeClosedUntilItHasCaughtUp) {
    openMap();
    const int before = batchLeft();
    setTheClockBackADay();
    // The clock now reads a day less ten minutes before the moment the map was left, so nothing is
    // paid yet.
    closed([&] { player.away(10 * minute); });
    EXPECT_EQ(energy(), 4);
    EXPECT_NEAR(before - batchLeft(), 0, 2);
    // With the day added, the clock is ten minutes past that moment: exactly the ten minutes are
    // paid, not the day.
    closed([&] { player.away(day); });
    player.wait(1.1f);
    EXPECT_EQ(energy(), 5);
    EXPECT_NEAR(before - batchLeft(), 10 * minute, 3);
}

/// Moments written by the game before they were kept in universal time, in the local time of their day, in a zone so
/// many hours ahead.
class ASaveFromBefore : public Countdowns, public testing::WithParamInterface<double> {};

TEST_P(ASaveFromBefore, KeepsItsCountdowns) {
    setZone(GetParam());
    // Such saves hold milliseconds of local time; 10'000 ticks make one millisecond.
    const std::int64_t fiveMinutesAgo = player.device.localTicks() / 10'000 - 5 * minute * 1000;
    set("isTimerRunningForEnergy", 1);
    set("SaveSecStatusForEnergy", 10 * minute);
    set("isEnergyTimeInMiliSecondsStoreForDifference", 1);
    set("EnergyDownStatus", 4);
    set("isCupCakeMakerStartMAking", 1);
    set("isTimerRunningForCupCakeMaker", 1);
    set("cupCakeMakerTimeToStore", bakingSeconds);
    for (const char* key : {"energyTimeInMiliSecondsToStore", "energyTimeInMiliSecondsDorDifference",
                            "cupCakeMakerTimeInMiliSecondsToStore"})
        player.save().setString(key, std::to_string(fiveMinutesAgo));

    player.boot();
    EXPECT_EQ(get("MomentsInUniversalTime"), 1) << "on the main menu, which has no countdown";
    // The offset is taken off once: in zone 5.5 the moment moves back by 19'800'000 ms, in zone -5
    // it moves on by 18'000'000.
    EXPECT_EQ(player.save().getString("cupCakeMakerTimeInMiliSecondsToStore"),
              std::to_string(fiveMinutesAgo - std::llround(GetParam() * hour * 1000)));
    openMap();
    EXPECT_EQ(refillTime(), "Time to Refill: 5:0");
    EXPECT_EQ(batchLeft(), bakingSeconds - 5 * minute);
    // A second start must leave the converted moments alone. Converted again, they would shift by
    // the zone's hours, and the timer could not read one minute less.
    closed([&] { player.away(minute); });
    EXPECT_EQ(refillTime(), "Time to Refill: 4:0") << "read as local time only once";
    EXPECT_EQ(energy(), 4);
}

INSTANTIATE_TEST_SUITE_P(Zones, ASaveFromBefore, testing::Values(2.0, -5.0, 5.5, 0.0));

} // namespace
} // namespace marvoni
