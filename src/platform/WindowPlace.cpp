/*
 * Takes the frame off the room first and scales the window's inside to what is left, so that the
 * inside and its frame can be centred as one block.
 */
#include "platform/WindowPlace.h"

#include <algorithm>
#include <cmath>

namespace marvoni {
namespace {

Vec2 frameSpan(const FrameSize& frame) {
    return {static_cast<float>(frame.left + frame.right), static_cast<float>(frame.top + frame.bottom)};
}

} // namespace

Rect placeWindow(Vec2 wanted, const Rect& room, const FrameSize& frame) {
    const Vec2 space = room.size() - frameSpan(frame);
    // One factor for both axes keeps the proportions, and the 1 stops a small window from growing.
    // With 1000 by 500 wanted, 516 by 448 of room and typicalFrame, the space is 500 by 400, so
    // the factor is 0.5 and the inside 500 by 250.
    const float shrink = std::min({1.0f, space.x / wanted.x, space.y / wanted.y});
    // Down to whole pixels, so that rounding never pushes the frame past the edge.
    const Vec2 inside{std::max(1.0f, std::floor(wanted.x * shrink)), std::max(1.0f, std::floor(wanted.y * shrink))};
    const Vec2 outer = inside + frameSpan(frame);
    const Vec2 corner =
        room.min + Vec2{std::floor((room.size().x - outer.x) / 2), std::floor((room.size().y - outer.y) / 2)};
    const Vec2 min = corner + Vec2{static_cast<float>(frame.left), static_cast<float>(frame.top)};
    return {min, min + inside};
}

// Touching the edge of the room still counts as fitting.
bool fitsIn(const Rect& inside, const Rect& room, const FrameSize& frame) {
    const Vec2 min = inside.min - Vec2{static_cast<float>(frame.left), static_cast<float>(frame.top)};
    const Vec2 max = inside.max + Vec2{static_cast<float>(frame.right), static_cast<float>(frame.bottom)};
    return min.x >= room.min.x && min.y >= room.min.y && max.x <= room.max.x && max.y <= room.max.y;
}

} // namespace marvoni
