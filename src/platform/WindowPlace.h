// Where the game's first window opens on a desktop: as large as the game's own size allows, in its proportions, with
// the frame that the window manager draws around it inside the part of the desktop that windows may use.
#pragma once

#include "engine/Geometry.h"

namespace marvoni {

/// How far the window manager's frame reaches beyond the window's inside on each side, in pixels.
struct FrameSize {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// Room for a frame that the window manager has not told yet: a title bar and thin sides, a little larger than most.
inline constexpr FrameSize typicalFrame{8, 40, 8, 8};

/// The window's inside, in whole pixels: `wanted` where it fits, or smaller in the same proportions, and centred with
/// its frame in `room`, the desktop's usable area.
Rect placeWindow(Vec2 wanted, const Rect& room, const FrameSize& frame);

/// Whether the window, with its frame, lies within the usable area.
bool fitsIn(const Rect& inside, const Rect& room, const FrameSize& frame);

} // namespace marvoni
