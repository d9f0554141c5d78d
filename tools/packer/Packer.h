// Decides what ships where: the built-in pack, and one bundle for each scene that is downloaded.
#pragma once

#include "engine/host/Host.h"

#include <map>
#include <set>

namespace marvoni {

using FileSet = std::set<std::string>;

struct PackingPlan {
    FileSet builtIn;
    /// By scene. One that the content does not have gets no bundle.
    std::map<std::string, FileSet> bundles;
};

/// A bundle carries whatever its scene uses that is not built in. Built in are the other scenes with all they use, the
/// common folder, and what no scene names because the code asks for it by path. Throws ContentError for a scene that
/// does not expand.
PackingPlan planPacks(const Resources& content);

} // namespace marvoni
