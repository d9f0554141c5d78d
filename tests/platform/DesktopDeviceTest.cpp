#include "platform/DesktopDevice.h"

#include <ctime>
#include <gtest/gtest.h>
#include <thread>

namespace marvoni {
namespace {

constexpr std::int64_t ticksPerSecond = 10'000'000;
constexpr std::int64_t secondsFromYearOneTo1970 = 62'135'596'800;

class InAZone {
public:
    explicit InAZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    ~InAZone() {
        unsetenv("TZ");
        tzset();
    }
};

TEST(DesktopDevice, TheClockCountsUniversalTicksFromTheYearOneAndKnowsTheLocalOffsetOfEachDay) {
    const InAZone europe("CET-1CEST,M3.5.0,M10.5.0/3");
    const DesktopDevice device("");
    const std::int64_t seconds = device.universalTicks() / ticksPerSecond;
    EXPECT_NEAR(seconds - secondsFromYearOneTo1970 - std::time(nullptr), 0, 5);

    const auto offsetHoursAt = [&](std::time_t moment) {
        return device.localOffsetTicks((moment + secondsFromYearOneTo1970) * ticksPerSecond) / ticksPerSecond / 3600.0;
    };
    EXPECT_EQ(offsetHoursAt(1'751'371'200), 2) << "1 July 2025";
    EXPECT_EQ(offsetHoursAt(1'767'268'800), 1) << "1 January 2026";
    EXPECT_EQ(offsetHoursAt(1'761'440'400 - 1), 2) << "the last second of summer, 26 October 2025 at 1:00";
    EXPECT_EQ(offsetHoursAt(1'761'440'400), 1);
}

TEST(DesktopDevice, TheSteadyClockGoesForward) {
    const DesktopDevice device("");
    const std::int64_t before = device.steadyTicks();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(device.steadyTicks() - before, 20 * ticksPerSecond / 1000);
}

} // namespace
} // namespace marvoni
