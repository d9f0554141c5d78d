#include "platform/DesktopDevice.h"

#include <ctime>
#include <gtest/gtest.h>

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

} // namespace
} // namespace marvoni
