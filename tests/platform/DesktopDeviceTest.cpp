/*
 * Checks the desktop device's clocks and data folder against independent sources: the C library's
 * time, a real sleep and SDL's own answer for the folder. The zone and the home folder come from
 * environment variables, which the whole process shares. So the tests set the variables first, ask
 * the device next, and clear or restore them at the end.
 */
#include "platform/DesktopDevice.h"
#include "platform/TemporaryDirectory.h"

#include <SDL.h>
#include <ctime>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

namespace marvoni {
namespace {

constexpr std::int64_t ticksPerSecond = 10'000'000;
// 719,162 days of 86,400 seconds each.
constexpr std::int64_t secondsFromYearOneTo1970 = 62'135'596'800;

class InAZone {
public:
    explicit InAZone(const char* zone) {
        setenv("TZ", zone, 1);
        // The C library reads TZ again here, so the zone holds from this line on.
        tzset();
    }
    ~InAZone() {
        unsetenv("TZ");
        tzset();
    }
};

TEST(DesktopDevice, TheClockCountsUniversalTicksFromTheYearOneAndKnowsTheLocalOffsetOfEachDay) {
    // POSIX counts hours westward, so CET-1 lies one hour ahead of universal time, and summer time
    // adds another.
    const InAZone europe("CET-1CEST,M3.5.0,M10.5.0/3");
    const DesktopDevice device("");
    const std::int64_t seconds = device.universalTicks() / ticksPerSecond;
    EXPECT_NEAR(seconds - secondsFromYearOneTo1970 - std::time(nullptr), 0, 5);

    const auto offsetHoursAt = [&](std::time_t moment) {
        return device.localOffsetTicks((moment + secondsFromYearOneTo1970) * ticksPerSecond) / ticksPerSecond / 3600.0;
    };
    EXPECT_EQ(offsetHoursAt(1'751'371'200), 2) << "1 July 2025";
    EXPECT_EQ(offsetHoursAt(1'767'268'800), 1) << "1 January 2026";
    // Clocks go back at 3:00 summer time, which is 1:00 universal.
    EXPECT_EQ(offsetHoursAt(1'761'440'400 - 1), 2) << "the last second of summer, 26 October 2025 at 1:00";
    EXPECT_EQ(offsetHoursAt(1'761'440'400), 1);
}

TEST(DesktopDevice, TheSteadyClockGoesForward) {
    const DesktopDevice device("");
    const std::int64_t before = device.steadyTicks();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(device.steadyTicks() - before, 20 * ticksPerSecond / 1000);
}

TEST(DesktopDevice, TheDataFolderIsWhereSdlKeepsItButIsNotMadeBeforeTheSave) {
    TemporaryDirectory home;
    const auto where = [&](const char* data, const std::string& path) {
        setenv("HOME", path.c_str(), 1);
        if (data)
            setenv("XDG_DATA_HOME", (path + data).c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        const std::string folder = DesktopDevice::userDataDirectory();
        // This has to come before SDL_GetPrefPath, which makes the folder it names.
        EXPECT_FALSE(std::filesystem::exists(folder)) << folder;
        char* made = SDL_GetPrefPath(nullptr, "marvoni");
        std::string expected = made ? made : "none";
        SDL_free(made);
        // SDL ends its path with a separator, and the device does not.
        expected.pop_back();
        std::filesystem::remove_all(path);
        return folder == expected;
    };
    const auto variable = [](const char* name) {
        return getenv(name) ? std::optional<std::string>(getenv(name)) : std::nullopt;
    };
    const auto earlierHome = variable("HOME");
    const auto earlierData = variable("XDG_DATA_HOME");
    EXPECT_TRUE(where(nullptr, home / "only a home"));
    EXPECT_TRUE(where("/data", home / "a"));
    EXPECT_TRUE(where("/data/", home / "b"));
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    EXPECT_THROW(DesktopDevice::userDataDirectory(), std::runtime_error);
    // Both were unset above, so a variable that had no earlier value needs nothing more.
    for (const auto& [name, value] : {std::pair{"HOME", earlierHome}, std::pair{"XDG_DATA_HOME", earlierData}})
        if (value)
            setenv(name, value->c_str(), 1);
}

} // namespace
} // namespace marvoni
