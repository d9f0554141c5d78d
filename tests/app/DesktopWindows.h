// The real display's windows, handled as a window manager handles them.
#pragma once

#include "platform/WindowPlace.h"

#include <optional>
#include <string>

namespace marvoni {

/// Sends the window what a window manager sends when its close button is pressed, on the display (such as ":3").
/// Says whether it could.
bool pressCloseButton(const std::string& display, unsigned long window);

/// A window as it lies on the screen, with the frame that the window manager drew around it.
struct WindowOnScreen {
    /// The inside, in the screen's pixels.
    Rect inside;
    FrameSize frame;
    /// The part of the screen that the window manager leaves to windows.
    Rect workArea;
};

/// Once a window manager has taken over the display.
bool hasWindowManager(const std::string& display);
/// Where the window manager has put the window; none while it has not framed it.
std::optional<WindowOnScreen> windowOnScreen(const std::string& display, unsigned long window);

} // namespace marvoni
