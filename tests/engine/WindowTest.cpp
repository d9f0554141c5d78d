/*
 * Drives the window through SDL's own event queue and checks what reaches the objects of the
 * scene. The fixture draws once and then empties queue and journal; after that, happen pushes
 * events, has the window handle them and returns the lines they caused. Positions are in window
 * pixels, so the tests also cover the way back through the letterbox to the screen's coordinates.
 */
#include "platform/Window.h"
#include "engine/EngineTest.h"

#include <SDL.h>
#include <thread>

namespace marvoni {
namespace {

/// A 4:3 window: the screen is drawn at half its size, 60 pixels down.
class SmallWindow : public EngineTest {
protected:
    SmallWindow() : EngineTest({640, 480}) {
        // The button's centre, 1000 by 40 on the screen, is drawn at 500 by 20 + 60 = 80, which is
        // where the tests click and touch.
        open(R"json({"name": "Floor", "Probe": {}},
            {"name": "Button", "at": [1000, 40], "size": [60, 60], "Image": {}, "Probe": {}, "Button": "Probe.note(tapped)"})json");
        player.window().draw();
        happen({});
    }

    Lines happen(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events)
            SDL_PushEvent(&event);
        player.window().handleEvents();
        return takeJournal();
    }
    Lines click(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        return happen({{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = x, .y = y}},
                       {.button = {.type = SDL_MOUSEBUTTONUP, .button = button, .x = x, .y = y}}});
    }
    static SDL_Event change(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }
    // SDL gives touches as fractions of the window's size, not in pixels.
    static SDL_Event finger(Uint32 type) { return {.tfinger = {.type = type, .x = 500.0f / 640, .y = 80.0f / 480}}; }
    static SDL_Event key(SDL_Keycode code, bool isRepeat = false, Uint16 modifiers = KMOD_NONE) {
        return {.key = {.type = SDL_KEYDOWN, .repeat = isRepeat, .keysym = {.sym = code, .mod = modifiers}}};
    }
};

TEST_F(SmallWindow, ClicksAndTouchesLandOnWhatIsDrawnUnderThem) {
    EXPECT_EQ(click(500, 80), Lines{"Button tapped"});
    EXPECT_EQ(happen({finger(SDL_FINGERDOWN), finger(SDL_FINGERUP)}), Lines{"Button tapped"});
    // Above the first 60 pixels' edge, so on the bar beside the screen and not on the button.
    EXPECT_EQ(click(500, 20), Lines{});
    EXPECT_EQ(click(500, 80, SDL_BUTTON_RIGHT), Lines{});
}

TEST_F(SmallWindow, TheBackKeyGoesDownFromTheTopUntilItIsTakenAndDoesNotRepeat) {
    // The second press is a key held down. It adds no lines, so each object hears of the key once,
    // the later and therefore upper one first.
    EXPECT_EQ(happen({key(SDLK_ESCAPE), key(SDLK_ESCAPE, true)}), (Lines{"Button back", "Floor back"}));
    probe("Button")->takesBackKey = true;
    EXPECT_EQ(happen({key(SDLK_AC_BACK)}), Lines{"Button back"});
}

// The offscreen driver's desktop is 1024 x 768, where the screen is drawn at 0.8 of its size, 96 pixels down. It keeps
// that size when it leaves the whole screen.
TEST_F(SmallWindow, F11AndAltEnterSwitchToTheWholeScreenAndBackAndTheSaveKeepsTheChoice) {
    Window& window = player.window();
    window.keepFullScreenIn(player.save(), "Whole");
    const auto is = [&](bool fullScreen) {
        EXPECT_EQ(window.isFullScreen(), fullScreen);
        EXPECT_EQ(player.save().getInt("Whole"), fullScreen);
    };
    is(false);
    happen({key(SDLK_F11)});
    is(true);
    window.draw();
    // The button's centre is now at 1000 * 0.8 = 800 by 40 * 0.8 + 96 = 128.
    EXPECT_EQ(click(800, 128), Lines{"Button tapped"}) << "the letterbox follows the new size";

    happen({key(SDLK_F11, true), key(SDLK_RETURN), key(SDLK_KP_ENTER)});
    is(true);
    happen({key(SDLK_RETURN, false, KMOD_LALT)});
    is(false);
    happen({key(SDLK_KP_ENTER, false, KMOD_RALT)});
    is(true);

    // The choice is changed behind the window's back, to show that keepFullScreenIn also applies a
    // saved choice to a window that is in the other state.
    player.save().setInt("Whole", 0);
    window.keepFullScreenIn(player.save(), "Whole");
    is(false);
}

TEST_F(SmallWindow, MinimisedItLetsGoOfFingersAndSleepsUntilItIsRestored) {
    // Pushed without handling them: handling would sleep here, before the thread that wakes the
    // window has been started.
    for (SDL_Event event : {finger(SDL_FINGERDOWN), change(SDL_WINDOWEVENT_MINIMIZED)})
        SDL_PushEvent(&event);
    const std::jthread desktop([] {
        SDL_Delay(100);
        SDL_Event restored = change(SDL_WINDOWEVENT_RESTORED);
        SDL_PushEvent(&restored);
    });
    EXPECT_EQ(happen({}), (Lines{"Floor pause", "Button pause", "Floor resume", "Button resume"}));
    EXPECT_FALSE(player.audio.paused);
    // The finger went down on the button before the window was minimised. That press was let go,
    // so lifting the finger now taps nothing.
    EXPECT_EQ(happen({finger(SDL_FINGERUP)}), Lines{});
}

TEST_F(SmallWindow, WakingFromTheComputersSleepIsAResume) {
    player.wait(1);
    EXPECT_EQ(happen({}), Lines{});
    // Only the clock jumps, by an hour in which the game took no steps; the second that was played
    // before did not count as sleep.
    player.device.ticks += 3600 * PretendDevice::ticksPerSecond;
    EXPECT_EQ(happen({}), (Lines{"Floor resume", "Button resume"}));
    EXPECT_EQ(happen({}), Lines{});
}

TEST_F(SmallWindow, ClosedWhileMinimisedItCatchesUpWithTheTimeAwayBeforeItSaves) {
    // Closing ends the sleep without a resume, so the sound stays paused. The resume follows in
    // quit, before the objects are destroyed.
    happen({change(SDL_WINDOWEVENT_MINIMIZED), {.type = SDL_QUIT}});
    EXPECT_TRUE(player.window().wasClosed());
    EXPECT_TRUE(player.audio.paused);
    player.quit();
    EXPECT_EQ(takeJournal(), (Lines{"Floor resume", "Button resume", "Floor destroy", "Button destroy"}));
}

} // namespace
} // namespace marvoni
