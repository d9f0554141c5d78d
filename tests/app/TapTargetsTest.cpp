/*
 * Opens the busiest shift of one restaurant, samples the lower half of the screen on a grid and
 * asks at each point which object would take the tap. Points that land on food or a maker are
 * gathered per object into a bounding box and an area, and both must reach a minimum.
 */
#include "catalogue/RecipeBook.h"
#include "playtest/Shifts.h"
#include "shift/kitchen/Food.h"
#include "shift/kitchen/Maker.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace marvoni {
namespace {

/// The part of the screen in which taps reach one thing.
struct Reach {
    // Starts inside out, min at the far corner and max at zero, so the first point sets both ends.
    Rect box{screenSize, {}};
    float area = 0;
};

class TapTargets : public testing::TestWithParam<int> {};

TEST_P(TapTargets, EverythingInAFullKitchenIsEasyToHit) {
    constexpr float grid = 4;
    constexpr float narrowest = 52;
    constexpr float smallestArea = 56 * 56;
    Player player;
    openBusiestShift(player, GetParam());
    player.wait(1);

    std::map<const Object*, Reach> reaches;
    for (float y = screenSize.y / 2; y < screenSize.y; y += grid) {
        for (float x = 0; x < screenSize.x; x += grid) {
            const auto handler = Player::handlerAt({x, y});
            if (!handler || !(handler->get<Food>() || handler->get<Maker>()))
                continue;
            auto& [box, area] = reaches[handler.get()];
            box = {{std::min(box.min.x, x), std::min(box.min.y, y)},
                   {std::max(box.max.x, x + grid), std::max(box.max.y, y + grid)}};
            // Counts only cells that reach the object, so a partly covered one has less area than
            // its box.
            area += grid * grid;
        }
    }
    // Without this, a kitchen that failed to open would pass with nothing to measure.
    EXPECT_GT(reaches.size(), 15u);
    for (const auto& [object, reach] : reaches) {
        const Vec2 size = reach.box.size();
        EXPECT_TRUE(std::min(size.x, size.y) >= narrowest && reach.area >= smallestArea)
            << object->path() << ": " << size.x << " x " << size.y << ", " << reach.area << " in all";
    }
}

INSTANTIATE_TEST_SUITE_P(Restaurant, TapTargets, testing::Range(1, restaurantCount + 1),
                         testing::PrintToStringParamName());

} // namespace
} // namespace marvoni
