#include "app/Application.h"

#include <cstdio>

int main() {
    using namespace marvoni;
    try {
        Application(DesktopDevice::userDataDirectory(), Window::Mode::visible).run();
        return 0;
    } catch (const SaveRefused& refusal) {
        std::fprintf(stderr, "%s\n", refusal.what());
        Window::showMessage(refusal.what());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Marvoni cannot run: %s\n", error.what());
    }
    return 1;
}
