#include "app/Content.h"

#include "platform/DesktopDevice.h"

namespace marvoni {

std::vector<std::string> contentSources() {
    return {MARVONI_CONTENT, DesktopDevice::programDirectory() + "/generated"};
}

} // namespace marvoni
