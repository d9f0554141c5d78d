// The game opens on the whole screen or in its window, as it was when it was last left.
#include "app/Application.h"
#include "core/keys/SavedState.h"
#include "platform/TemporaryDirectory.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace marvoni {
namespace {

TEST(FullScreen, TheGameStartsTheWayItWasLeftAndF11ChangesThatForTheNextStart) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    const TemporaryDirectory home;
    for (const bool fullScreen : {true, false}) {
        {
            SqliteSavedValues save(home.path());
            save.setInt(fullScreenStatus, fullScreen);
            save.commit();
        }
        Application game(home.path(), Window::Mode::offscreen);
        EXPECT_EQ(game.window.isFullScreen(), fullScreen);
    }
    {
        Application game(home.path(), Window::Mode::offscreen);
        SDL_Event f11{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_F11}}};
        SDL_PushEvent(&f11);
        game.window.handleEvents();
        game.world.step();
    }
    EXPECT_EQ(SqliteSavedValues(home.path()).getInt(fullScreenStatus), 1);
    Application game(home.path(), Window::Mode::offscreen);
    EXPECT_TRUE(game.window.isFullScreen());
}

} // namespace
} // namespace marvoni
