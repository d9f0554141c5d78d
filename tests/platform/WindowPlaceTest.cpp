// The first window opens as large as the game's own size where the desktop has room for it and its frame, and smaller
// in the same proportions where it has not, in the middle of the part that windows may use.
#include "platform/WindowPlace.h"

#include <gtest/gtest.h>

namespace marvoni {
namespace {

TEST(FirstWindow, ItAndItsFrameFitInTheUsableAreaInTheGamesProportionsAndInItsMiddle) {
    constexpr FrameSize thin{1, 20, 1, 5};
    const struct {
        Rect room;
        FrameSize frame;
        Rect inside;
    } cases[] = {
        {{{0, 0}, {1280, 720}}, thin, {{22, 20}, {1257, 715}}},
        {{{0, 0}, {1024, 600}}, thin, {{1, 20}, {1023, 594}}},
        {{{0, 0}, {1366, 768}}, thin, {{43, 31}, {1323, 751}}},
        // A panel along the top and one along the left take their share of the desktop.
        {{{48, 32}, {1280, 720}}, thin, {{75, 52}, {1253, 715}}},
        {{{0, 0}, {1280, 720}}, typicalFrame, {{43, 40}, {1237, 712}}},
    };
    for (const auto& [room, frame, inside] : cases) {
        SCOPED_TRACE(testing::Message() << room.size().x << " x " << room.size().y << " from " << room.min.x << ", "
                                        << room.min.y << ", frame " << frame.top);
        const Rect placed = placeWindow(screenSize, room, frame);
        EXPECT_EQ(placed.min, inside.min);
        EXPECT_EQ(placed.max, inside.max);
        EXPECT_TRUE(fitsIn(placed, room, frame));
    }
}

} // namespace
} // namespace marvoni
