#include "meta/OnTheMap.h"

#include "engine/widgets/Text.h"
#include "meta/StoredCountdown.h"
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

    Countdowns() {
        set("LevelNumber", 11);
        set("firstTimeGiveAssets", 1);
        set("TotalEnergyOfTheGame", 4);
        setZone(2);
    }

    void setZone(double hoursAhead) {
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
    void inAShift(const std::function<void()>& meanwhile) {
        openShift(player, {12, 1});
        meanwhile();
        openMap();
    }
    void closed(const std::function<void()>& meanwhile) {
        player.quit();
        meanwhile();
        openMap();
    }
};

struct TenMinutes {
    const char* name;
    void (*pass)(Countdowns& game);

    friend void PrintTo(const TenMinutes& each, std::ostream* out) { *out << each.name; }
};

class TimeCounts : public Countdowns, public testing::WithParamInterface<TenMinutes> {};

TEST_P(TimeCounts, TenMinutesGiveOneEnergyAndBakeTenMinutes) {
    openMap();
    ASSERT_EQ(refillTime(), "Time to Refill: 10:0");
    const int before = batchLeft();
    GetParam().pass(*this);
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
         game.setTheClockBackADay();
         game.closed([] {});
         game.inAShift([&] { game.tenMinutes(); });
     }},
};

INSTANTIATE_TEST_SUITE_P(Clocks, TimeCounts, testing::ValuesIn(tenMinutes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Countdowns, AClockSetBackPaysNothingForTheTimeClosedUntilItHasCaughtUp) {
    openMap();
    const int before = batchLeft();
    setTheClockBackADay();
    closed([&] { player.away(10 * minute); });
    EXPECT_EQ(energy(), 4);
    EXPECT_NEAR(before - batchLeft(), 0, 2);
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

    openMap();
    EXPECT_EQ(refillTime(), "Time to Refill: 5:0");
    EXPECT_EQ(batchLeft(), bakingSeconds - 5 * minute);
    closed([&] { player.away(minute); });
    EXPECT_EQ(refillTime(), "Time to Refill: 4:0") << "read as local time only once";
    EXPECT_EQ(energy(), 4);
}

INSTANTIATE_TEST_SUITE_P(Zones, ASaveFromBefore, testing::Values(2.0, -5.0, 5.5, 0.0));

TEST(UniversalFromLocal, ReadsTheLocalClockAsItWasSetThatDay) {
    // One hour ahead in winter, two in summer, which runs from 25 March 2029 at 1:00 to 28 October at 1:00, universal.
    constexpr std::int64_t h = 3'600'000;
    constexpr std::int64_t summerBegins = 64'080'234'000'000, summerEnds = summerBegins + 217 * 24 * h;
    const auto europe = [&](std::int64_t universal) {
        return universal >= summerBegins && universal < summerEnds ? 2 * h : h;
    };
    const struct {
        const char* what;
        std::int64_t local;
        std::int64_t universal;
    } cases[] = {
        {"winter", summerBegins - 30 * 24 * h, summerBegins - 30 * 24 * h - h},
        {"the last minute of winter", summerBegins + h - 60'000, summerBegins - 60'000},
        {"summer", summerBegins + 2 * h, summerBegins},
        {"the hour that summer skips: the later reading", summerBegins + h + h / 2, summerBegins + h / 2},
        {"the hour shown twice in the autumn: the later", summerEnds + h + h / 2, summerEnds + h / 2},
        {"the first minute after it", summerEnds + 2 * h, summerEnds + h},
    };
    for (const auto& each : cases)
        EXPECT_EQ(universalFromLocal(each.local, europe), each.universal) << each.what;
    EXPECT_EQ(universalFromLocal(10 * h, [&](std::int64_t) { return -9 * h - h / 2; }), 19 * h + h / 2);
}

} // namespace
} // namespace marvoni
