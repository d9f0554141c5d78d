#include "DesktopWindows.h"

#include <X11/Xlib.h>
#include <sys/wait.h>
#include <unistd.h>

namespace marvoni {

bool pressCloseButton(const std::string& name, unsigned long window) {
    // In a process of its own: SDL shows its boxes in a copy of the process, which would be stuck for good if it
    // were made while this held one of the library's locks.
    const pid_t child = fork();
    if (child != 0) {
        int status = 1;
        return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    Display* display = XOpenDisplay(name.c_str());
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
    XCloseDisplay(display);
    _exit(sent ? 0 : 1);
}

} // namespace marvoni
