#include "app/Application.h"

#include <cstdio>

int main() {
    using namespace marvoni;
    try {
        Application(DesktopDevice::userDataDirectory(), Window::Mode::visible).run();
        return 0;
    } catch (const SaveInUse&) {
        std::fputs("Marvoni is already running.\n", stderr);
        Window::showMessage("Marvoni is already running.");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Marvoni cannot run: %s\n", error.what());
    }
    return 1;
}
