// What lies behind a Picture.
#pragma once

#include "engine/content/Drawing.h"

namespace marvoni {

struct PictureSource {
    std::string name;
    Drawing drawing;
    /// Different for every source, so that textures can be kept by it.
    int serial = 0;
};

} // namespace marvoni
