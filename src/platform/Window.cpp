#include "platform/Window.h"

#include "engine/World.h"
#include "engine/drawing/Atlas.h"
#include "engine/drawing/Canvas.h"
#include "engine/host/Host.h"
#include "engine/scenes/Scenes.h"
#include "engine/widgets/Input.h"
#include "platform/WindowPlace.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <optional>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace marvoni {
namespace {

constexpr const char* title = "Marvoni";
constexpr long mouse = -1;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Finding no display, SDL quietly falls back on a driver that shows nothing.
bool fellBackToNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// A scene change frees megabytes of pictures in pieces that the allocator would otherwise hold on to.
void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

Rect toRect(const SDL_Rect& rect) {
    return {{static_cast<float>(rect.x), static_cast<float>(rect.y)},
            {static_cast<float>(rect.x + rect.w), static_cast<float>(rect.y + rect.h)}};
}

/// The part of the desktop that windows may use, where the display tells.
std::optional<Rect> usableArea() {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || SDL_RectEmpty(&room))
        return std::nullopt;
    return toRect(room);
}

SDL_Rect toPixels(const Rect& rect) {
    return {static_cast<int>(rect.min.x), static_cast<int>(rect.min.y), static_cast<int>(rect.size().x),
            static_cast<int>(rect.size().y)};
}

} // namespace

Window::Window(Mode mode, std::string font, Vec2 size) {
#ifdef __GLIBC__
    // Pictures are rasterised on helper threads and let go of on this one: with one arena for all, what a scene
    // frees is trimmed together, rather than kept in a spare arena for each helper.
    mallopt(M_ARENA_MAX, 1);
    // Pixels and other big blocks get pages of their own, which go back whole when freed. Left to itself, the allocator
    // raises this bound once the first picture is freed, and pictures then land in the heap, where the small things
    // that outlive a scene pin their pages: the heap grew by megabytes with each new screen.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    if (mode == Mode::offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, mode == Mode::offscreen ? "1" : "0");
    // A finger or a mouse that also posed as the other would tap twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("there is no display");
    if (mode == Mode::visible && fellBackToNothing())
        throw std::runtime_error("there is no display");

    // Hidden until it has its size and its least size, so that nothing that SDL does after the window manager has
    // placed it undoes what the window manager chose.
    const bool isVisible = mode == Mode::visible;
    const auto room = isVisible ? usableArea() : std::nullopt;
    const SDL_Rect first = room ? toPixels(placeWindow(size, *room, typicalFrame))
                                : SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                                           static_cast<int>(size.y)};
    window = SDL_CreateWindow(title, first.x, first.y, first.w, first.h,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (isVisible ? SDL_WINDOW_HIDDEN : 0));
    renderer = window ? SDL_CreateRenderer(window, -1, isVisible ? SDL_RENDERER_PRESENTVSYNC : 0) : nullptr;
    if (!renderer)
        fail("cannot open a window");
    SDL_SetWindowMinimumSize(window, 320, 180);
    SDL_StopTextInput();
    if (isVisible) {
        SDL_ShowWindow(window);
        fitFrameIn(room, size);
    }
    canvas = std::make_unique<Canvas>(renderer, std::move(font));
}

// The frame is known once the window manager has taken the window. Where it is larger than the room left for it,
// the window shrinks to fit; otherwise it stays as the window manager placed it. Either way the events that tell SDL
// the window's real size are taken in now, so that the first frame is drawn for that size.
void Window::fitFrameIn(const std::optional<Rect>& room, Vec2 wanted) {
    SDL_PumpEvents();
    FrameSize frame;
    if (room && SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) == 0) {
        SDL_Rect inside{};
        SDL_GetWindowPosition(window, &inside.x, &inside.y);
        SDL_GetWindowSize(window, &inside.w, &inside.h);
        if (!fitsIn(toRect(inside), *room, frame)) {
            const SDL_Rect fitted = toPixels(placeWindow(wanted, *room, frame));
            SDL_SetWindowSize(window, fitted.w, fitted.h);
            SDL_SetWindowPosition(window, fitted.x, fitted.y);
        }
    }
    SDL_PumpEvents();
}

Window::~Window() {
    canvas.reset();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::showMessage(const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, message.c_str(), nullptr);
}

bool Window::ask(const std::string& question, const std::string& yes, const std::string& no) {
    const SDL_MessageBoxButtonData buttons[] = {{SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, no.c_str()},
                                                {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, yes.c_str()}};
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_WARNING, nullptr, title, question.c_str(), 2, buttons, nullptr};
    int answer = -1;
    if (SDL_ShowMessageBox(&box, &answer) != 0)
        return true;
    // A box closed by its window's close button answers -1, as a box that was turned down.
    return answer == 1;
}

void Window::setIcon(const std::string& svg) {
    if (const Surface icon{IMG_Load_RW(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), 1)})
        SDL_SetWindowIcon(window, icon.get());
}

void Window::setFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::isFullScreen() const {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Window::keepFullScreenIn(SavedValues& values, std::string key) {
    save = &values;
    fullScreenKey = std::move(key);
    setFullScreen(save->getInt(fullScreenKey) != 0);
}

void Window::draw() {
    canvas->drawFrame();
    if (std::exchange(scenesDrawn, world().scenes->changes()) != world().scenes->changes())
        returnFreedMemory();
}

void Window::present() {
    SDL_RenderPresent(renderer);
}

void Window::finishDrawing() const {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

void Window::savePicture(const std::string& file) const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    if (!picture ||
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) != 0 ||
        IMG_SavePNG(picture.get(), file.c_str()) != 0)
        fail("cannot write " + file);
}

Vec2 Window::fromFraction(float x, float y) const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return canvas->toScreen({x * static_cast<float>(width), y * static_cast<float>(height)});
}

Vec2 Window::fromMouse(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    return fromFraction(static_cast<float>(x) / static_cast<float>(width),
                        static_cast<float>(y) / static_cast<float>(height));
}

void Window::handleEvents() {
    SDL_Event event;
    while (!closed && (inBackground ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)))
        handle(event);
    if (!inBackground)
        world().watchWallClock();
}

void Window::setInBackground(bool background) {
    if (std::exchange(inBackground, background) != background)
        background ? world().pause() : world().resume();
}

void Window::handle(const SDL_Event& event) {
    Input& input = *world().input;
    const auto finger = [&] { return static_cast<long>(event.tfinger.fingerId); };
    switch (event.type) {
    case SDL_QUIT:
        closed = true;
        return;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.press(mouse, fromMouse(event.button.x, event.button.y));
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.lift(mouse, fromMouse(event.button.x, event.button.y));
        return;
    case SDL_MOUSEMOTION:
        return input.move(mouse, fromMouse(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
        return input.wheel(fromMouse(event.wheel.mouseX, event.wheel.mouseY),
                           event.wheel.preciseX - event.wheel.preciseY);
    case SDL_FINGERDOWN:
        return input.press(finger(), fromFraction(event.tfinger.x, event.tfinger.y));
    case SDL_FINGERMOTION:
        return input.move(finger(), fromFraction(event.tfinger.x, event.tfinger.y));
    case SDL_FINGERUP:
        return input.lift(finger(), fromFraction(event.tfinger.x, event.tfinger.y));
    case SDL_TEXTINPUT:
        return input.type(event.text.text);
    case SDL_KEYDOWN:
        return handleKey(event);
    case SDL_APP_WILLENTERBACKGROUND:
        return setInBackground(true);
    case SDL_APP_DIDENTERFOREGROUND:
        return setInBackground(false);
    case SDL_RENDER_DEVICE_RESET:
        return canvas->forgetTextures();
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            setInBackground(true);
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
            setInBackground(false);
        return;
    default:
        return;
    }
}

void Window::handleKey(const SDL_Event& event) {
    constexpr std::pair<SDL_Keycode, EditKey> editKeys[] = {
        {SDLK_BACKSPACE, EditKey::backspace}, {SDLK_DELETE, EditKey::erase},  {SDLK_LEFT, EditKey::left},
        {SDLK_RIGHT, EditKey::right},         {SDLK_HOME, EditKey::home},     {SDLK_END, EditKey::end},
        {SDLK_RETURN, EditKey::enter},        {SDLK_KP_ENTER, EditKey::enter}};
    Input& input = *world().input;
    const SDL_Keycode pressed = event.key.keysym.sym;
    const bool isEnter = pressed == SDLK_RETURN || pressed == SDLK_KP_ENTER;
    if (pressed == SDLK_F11 || (isEnter && event.key.keysym.mod & KMOD_ALT)) {
        if (event.key.repeat)
            return;
        const bool fullScreen = !isFullScreen();
        setFullScreen(fullScreen);
        if (save)
            save->setInt(fullScreenKey, fullScreen);
        return;
    }
    if ((pressed == SDLK_ESCAPE || pressed == SDLK_AC_BACK) && !event.key.repeat)
        input.back();
    if (pressed == SDLK_v && event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI))
        input.key(EditKey::paste);
    for (const auto& [code, key] : editKeys)
        if (pressed == code)
            input.key(key);
}

} // namespace marvoni
