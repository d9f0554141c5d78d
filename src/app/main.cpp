#include "app/Application.h"

#include <cstdio>

int main() {
    using namespace marvoni;
    std::string why;
    try {
        Application(DesktopDevice::userDataDirectory(), Window::Mode::visible).run();
        return 0;
    } catch (const SaveRefused& refusal) {
        why = refusal.what();
    } catch (const std::exception& error) {
        why = std::string("Marvoni cannot run: ") + error.what();
    }
    // Where there is no display, the box shows nothing and standard error is all there is.
    std::fprintf(stderr, "%s\n", why.c_str());
    Window::showMessage(why);
    return 1;
}
