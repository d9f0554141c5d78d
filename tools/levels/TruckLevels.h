// Turns the truck's plan, content/truck/levels.json, into its level file.
#pragma once

#include "engine/content/Data.h"

namespace marvoni {

Data truckLevelFile(const Resources& content);

} // namespace marvoni
