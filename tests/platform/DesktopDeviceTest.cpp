#include "platform/DesktopDevice.h"
#include "platform/TemporaryDirectory.h"

#include <SDL.h>
#include <ctime>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace marvoni {
namespace {

TEST(DesktopDevice, TheClockCountsLocalTicksFromTheYearOne) {
    setenv("TZ", "EAST-2", 1);
    tzset();
    const std::int64_t seconds = DesktopDevice("").localTicks() / 10'000'000;
    unsetenv("TZ");
    tzset();
    EXPECT_NEAR(seconds - 62'135'596'800 - std::time(nullptr), 2 * 3600, 5);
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
        EXPECT_FALSE(std::filesystem::exists(folder)) << folder;
        char* made = SDL_GetPrefPath(nullptr, "marvoni");
        std::string expected = made ? made : "none";
        SDL_free(made);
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
    for (const auto& [name, value] : {std::pair{"HOME", earlierHome}, std::pair{"XDG_DATA_HOME", earlierData}})
        if (value)
            setenv(name, value->c_str(), 1);
}

} // namespace
} // namespace marvoni
