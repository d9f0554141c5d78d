// The game's window: shows the running world, and hands it the mouse, touches and keys.
#pragma once

#include "engine/Geometry.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace marvoni {

class Canvas;
class SavedValues;

class Window {
public:
    enum class Mode { visible, offscreen };

    /// `font` is the font file's contents. Throws std::runtime_error when there is no display.
    Window(Mode mode, std::string font, Vec2 size = screenSize);
    ~Window();
    Window(const Window&) = delete;

    /// Passes on what has happened since the last call. While the game is in the background, this sleeps until it is
    /// back.
    void handleEvents();
    void setIcon(const std::string& svg);
    bool wasClosed() const { return closed; }
    /// After a close that the game turned down.
    void keepOpen() { closed = false; }
    /// The desktop's whole screen, at the display's own mode, or the window.
    void setFullScreen(bool fullScreen);
    bool isFullScreen() const;
    /// Opens the way that the key says, and writes there whenever F11 or Alt+Enter switches between the two.
    void keepFullScreenIn(SavedValues& save, std::string key);

    void draw();
    void present();
    /// What was last drawn, as a PNG. Throws std::runtime_error.
    void savePicture(const std::string& file) const;
    /// Waits until the graphics card has really drawn it.
    void finishDrawing() const;

    /// A message box, if a display can show one.
    static void showMessage(const std::string& message);
    /// A question with two answers. True for `yes`, and when no display can show it; a box closed without an answer
    /// is `no`.
    static bool ask(const std::string& question, const std::string& yes, const std::string& no);

private:
    /// Shrinks the window where it and its frame overflow `room`, the desktop's usable area.
    void fitFrameIn(const std::optional<Rect>& room, Vec2 wanted);
    void handle(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void setInBackground(bool background);
    /// A point in the window, from 0 to 1 each way, in screen units.
    Vec2 fromFraction(float x, float y) const;
    Vec2 fromMouse(int x, int y) const;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Canvas> canvas;
    int scenesDrawn = 0;
    bool closed = false;
    bool inBackground = false;
    SavedValues* save = nullptr;
    std::string fullScreenKey;
};

} // namespace marvoni
