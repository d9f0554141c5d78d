// The real display's windows, handled as a window manager handles them.
#pragma once

#include <string>

namespace marvoni {

/// Sends the window what a window manager sends when its close button is pressed, on the display (such as ":3").
/// Says whether it could.
bool pressCloseButton(const std::string& display, unsigned long window);

} // namespace marvoni
