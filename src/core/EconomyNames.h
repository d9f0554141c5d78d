// The economy's rows by the names they have in the code, for tools. Both lookups give null for an unknown name.
#pragma once

#include "core/Counters.h"

namespace marvoni {

const Property* findProperty(std::string_view name);
const Counter* findCounter(std::string_view name);

} // namespace marvoni
