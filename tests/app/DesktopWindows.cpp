/*
 * Talks to an X server through Xlib to ask a window to close and to read where a window manager
 * has put it. Every function opens its own connection to the named display and closes it again, so
 * nothing is kept between calls. The two queries read window properties through one helper, which
 * answers an empty list for a missing property; the callers take too few numbers to mean that no
 * window manager has done its part yet. The close request runs in a forked child and reports back
 * through its exit code.
 */
#include "DesktopWindows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace marvoni {

bool pressCloseButton(const std::string& name, unsigned long window) {
    // In a process of its own: SDL shows its boxes in a copy of the process, which would be stuck for good if it
    // were made while this held one of the library's locks.
    const pid_t child = fork();
    // A failed fork also lands here, with -1, and answers false without waiting. A child that was
    // killed by a signal counts as a failure too.
    if (child != 0) {
        int status = 1;
        return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    Display* display = XOpenDisplay(name.c_str());
    // Leaves by _exit, so that the exit handlers and unwritten output copied from the parent are
    // not run or written twice.
    if (!display)
        _exit(1);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    // Closing also flushes the queued event to the server; _exit alone would drop it.
    XCloseDisplay(display);
    _exit(sent ? 0 : 1);
}

namespace {

using Connection = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

/// Up to `count` whole numbers of a window's property.
std::vector<long> numbersOf(Display* display, Window window, const char* property, long count) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    std::vector<long> numbers;
    // Xlib hands out 32-bit items as longs, even where a long has 64 bits. A missing property is
    // still a Success, but with format 0, so the format check turns it into an empty list.
    if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, count, False, AnyPropertyType,
                           &type, &format, &items, &left, &data) == Success &&
        format == 32)
        numbers.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + items);
    if (data)
        XFree(data);
    return numbers;
}

} // namespace

bool hasWindowManager(const std::string& name) {
    const Connection display(XOpenDisplay(name.c_str()), XCloseDisplay);
    return display &&
           !numbersOf(display.get(), DefaultRootWindow(display.get()), "_NET_SUPPORTING_WM_CHECK", 1).empty();
}

std::optional<WindowOnScreen> windowOnScreen(const std::string& name, unsigned long window) {
    const Connection display(XOpenDisplay(name.c_str()), XCloseDisplay);
    if (!display)
        return std::nullopt;
    const Window root = DefaultRootWindow(display.get());
    const std::vector<long> frame = numbersOf(display.get(), window, "_NET_FRAME_EXTENTS", 4);
    const std::vector<long> area = numbersOf(display.get(), root, "_NET_WORKAREA", 4);
    XWindowAttributes attributes{};
    int x = 0;
    int y = 0;
    Window child = None;
    // The attributes give a position relative to the parent, which is the frame once there is one,
    // so the inside's corner is translated to the root window instead.
    if (frame.size() < 4 || area.size() < 4 || !XGetWindowAttributes(display.get(), window, &attributes) ||
        !XTranslateCoordinates(display.get(), window, root, 0, 0, &x, &y, &child))
        return std::nullopt;
    const auto box = [](long left, long top, long width, long height) {
        return Rect{{float(left), float(top)}, {float(left + width), float(top + height)}};
    };
    // The property lists left, right, top, bottom; the indices 0, 2, 1, 3 turn that into left,
    // top, right, bottom.
    return WindowOnScreen{box(x, y, attributes.width, attributes.height),
                          {int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3])},
                          box(area[0], area[1], area[2], area[3])};
}

} // namespace marvoni
