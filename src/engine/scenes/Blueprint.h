// A scene file with its prefabs, parameters and repeats written out: a plain tree of objects, ready to be built.
#pragma once

#include "engine/content/Data.h"

#include <set>

namespace marvoni {

class Library;

struct Blueprint {
    std::string file;
    /// Each has its components as objects of fields; a short form's value stands under the key "".
    Data objects = Data::array();
    std::set<std::string> prefabs;
};

/// Throws ContentError, naming the file and the object.
Blueprint expandObjects(Library& library, const Data& objects);

inline bool isComponentKey(std::string_view key) {
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

} // namespace marvoni
