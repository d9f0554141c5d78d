// Puts the game together from this machine's parts and runs it until the player quits.
#include "app/Components.h"
#include "app/Content.h"
#include "engine/World.h"
#include "platform/DesktopDevice.h"
#include "platform/MixerAudio.h"
#include "platform/PhysfsResources.h"
#include "platform/SqliteSavedValues.h"
#include "platform/Window.h"
#include "platform/providers/local/LocalProviders.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

namespace marvoni {
namespace {

using Ticker = std::chrono::steady_clock;

constexpr auto stepLength = std::chrono::nanoseconds(1'000'000'000 / stepsPerSecond);
/// After a longer stall than this, the game goes on from where it was instead of racing to catch up.
constexpr auto longestCatchUp = 6 * stepLength;

void runLoop(World& game, Window& window) {
    auto due = Ticker::now();
    while (!game.wantsToQuit) {
        window.handleEvents();
        if (window.wasClosed())
            return;
        due = std::max(due, Ticker::now() - longestCatchUp);
        do {
            game.step();
            due += stepLength;
        } while (due + stepLength / 2 < Ticker::now() && !game.wantsToQuit);
        window.draw();
        window.present();
        std::this_thread::sleep_until(due);
    }
}

void play() {
    DesktopDevice device(DesktopDevice::userDataDirectory());
    SqliteSavedValues save(device.dataDirectory());
    PhysfsResources content({builtInPack()});
    Window window(Window::Mode::visible, content.read(fontFile).value_or(""));
    MixerAudio audio(content);
    const LocalProviders providers(content);

    World game({save, content, audio, device}, gameComponents(), std::random_device()());
    loadScene(firstScene);
    game.step();
    if (sceneName() != firstScene)
        throw std::runtime_error("the game's content is damaged");
    runLoop(game, window);
}

} // namespace
} // namespace marvoni

int main() {
    try {
        marvoni::play();
        return 0;
    } catch (const marvoni::SaveInUse&) {
        std::fputs("Marvoni is already running.\n", stderr);
        marvoni::Window::showMessage("Marvoni is already running.");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Marvoni cannot run: %s\n", error.what());
    }
    return 1;
}
