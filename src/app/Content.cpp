/*
 * Builds the pack's path from the directory that DesktopDevice reports for the program.
 */
#include "app/Content.h"

#include "platform/DesktopDevice.h"

namespace marvoni {

std::string builtInPack() {
    return DesktopDevice::programDirectory() + "/data/builtin.zip";
}

} // namespace marvoni
