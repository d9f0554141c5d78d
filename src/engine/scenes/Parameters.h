// Fills the `$name` blanks of a prefab or a repeat.
#pragma once

#include "engine/content/Data.h"

namespace marvoni {

/// `parameters` is an object. Names that it lacks are left standing, for a repeat further in.
Data substitute(const Data& data, const Data& parameters);

/// Throws ContentError when a blank is left anywhere in `data`.
void requireNoParameters(const Data& data);

} // namespace marvoni
