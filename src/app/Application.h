// The game put together from this machine's parts, standing at its main menu.
#pragma once

#include "engine/World.h"
#include "platform/DesktopDevice.h"
#include "platform/MixerAudio.h"
#include "platform/PhysfsResources.h"
#include "platform/SqliteSavedValues.h"
#include "platform/Window.h"
#include "platform/providers/local/LocalProviders.h"

#include <functional>

namespace marvoni {

struct Application {
    /// Throws SaveRefused (SaveInUse among them) when the save cannot be used, or std::runtime_error when the game
    /// cannot run here.
    Application(const std::string& dataDirectory, Window::Mode mode);

    /// Until the player quits or closes the window.
    void run();
    /// Whether the game may end now. While progress waits to be written, the player is told and may play on.
    bool mayQuit();

    DesktopDevice device;
    SqliteSavedValues save;
    PhysfsResources content;
    Window window;
    MixerAudio audio;
    LocalProviders providers;
    World world;
    /// Asks the player, in these words, whether to quit all the same.
    std::function<bool(const std::string& question)> askToQuit = [](const std::string& question) {
        return Window::ask(question, "Quit anyway", "Keep playing");
    };
};

} // namespace marvoni
