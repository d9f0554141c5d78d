// The game put together from this machine's parts, standing at its main menu.
#pragma once

#include "engine/World.h"
#include "platform/DesktopDevice.h"
#include "platform/MixerAudio.h"
#include "platform/PhysfsResources.h"
#include "platform/SqliteSavedValues.h"
#include "platform/Window.h"
#include "platform/providers/local/LocalProviders.h"

namespace marvoni {

struct Application {
    /// Throws SaveInUse, or std::runtime_error when the game cannot run here.
    Application(const std::string& dataDirectory, Window::Mode mode);

    /// Until the player quits or closes the window.
    void run();

    DesktopDevice device;
    SqliteSavedValues save;
    PhysfsResources content;
    Window window;
    MixerAudio audio;
    LocalProviders providers;
    World world;
};

} // namespace marvoni
