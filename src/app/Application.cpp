#include "app/Application.h"

#include "app/Components.h"
#include "app/Content.h"
#include "core/keys/SavedState.h"

#include <chrono>
#include <random>
#include <thread>

namespace marvoni {
namespace {

using Ticker = std::chrono::steady_clock;

constexpr auto stepLength = std::chrono::nanoseconds(1'000'000'000 / stepsPerSecond);
/// After a longer stall than this, the game goes on from where it was instead of racing to catch up.
constexpr auto longestCatchUp = 6 * stepLength;

} // namespace

Application::Application(const std::string& dataDirectory, Window::Mode mode)
    : device(dataDirectory), save(dataDirectory), content({builtInPack()}),
      window(mode, content.read(fontFile).value_or("")), audio(content), providers(content),
      world({save, content, audio, device}, gameComponents(), std::random_device()()) {
    window.setIcon(content.read(iconFile).value_or(""));
    window.keepFullScreenIn(save, fullScreenStatus);
    loadScene(firstScene);
    world.step();
    if (sceneName() != firstScene)
        throw std::runtime_error("the game's content is damaged");
}

void Application::run() {
    auto due = Ticker::now();
    for (;;) {
        window.handleEvents();
        if (window.wasClosed() || world.wantsToQuit) {
            if (mayQuit())
                return;
            window.keepOpen();
            world.wantsToQuit = false;
        }
        // Read once: if steps that run late could call for more steps, a slow machine would never get to draw.
        const auto now = Ticker::now();
        due = std::max(due, now - longestCatchUp);
        do {
            world.step();
            due += stepLength;
        } while (due + stepLength / 2 < now && !world.wantsToQuit);
        window.draw();
        window.present();
        std::this_thread::sleep_until(due);
    }
}

bool Application::mayQuit() {
    if (save.commit())
        return true;
    return askToQuit("Your latest progress is not saved: " + save.writeTrouble() +
                     ".\nIf you quit now, it is lost. Keep playing, and the game saves it as soon as it can.");
}

} // namespace marvoni
