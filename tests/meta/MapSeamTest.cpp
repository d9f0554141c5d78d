#include "engine/Screenshot.h"
#include "engine/widgets/ScrollView.h"
#include "meta/OnTheMap.h"

namespace marvoni {
namespace {

// The lands and roads of a map are laid side by side, a screen wide each. Wherever the road is scrolled to, and at
// window sizes where a screen is a whole number of pixels but its quarter is not, such as the common 1366 x 768, the
// pieces meet edge to edge: the bar behind them never shows through.
TEST(MapSeams, TheRoadsPiecesMeetWithNoGapAtAnySizeOrScroll) {
    constexpr Vec2 windows[] = {{1366, 768}, {1366, 770}, {1282, 721}, {1280, 720}, {1536, 864}, {1920, 1080}};
    constexpr float scrolls[] = {0, 0.1234f, 0.5f, 0.7071f, 1};
    for (const Vec2 window : windows) {
        Player player({.windowSize = window});
        quietTheWheel(player);
        for (const MapScene& map : mapScenes) {
            openMap(player, std::string(map.name));
            const auto view = player.object("Road view")->get<ScrollView>();
            for (const float scroll : scrolls) {
                SCOPED_TRACE(testing::Message()
                             << window.x << " x " << window.y << ", " << map.name.str() << " scrolled to " << scroll);
                view->setValue(scroll);
                EXPECT_EQ(Screenshot(player).columnsSeenThrough(), std::vector<int>{});
            }
        }
    }
}

} // namespace
} // namespace marvoni
