// Lets scenes write an enumeration's values by name.
#pragma once

#include "engine/objects/Fields.h"

namespace marvoni {

/// `template <> struct FieldCodec<Side> : NamedChoice<Side, sideNames> {};` with the names in the order of the values.
template <class Choice, const auto& names>
struct NamedChoice {
    static void read(Choice& value, const Data& data, FieldReader&) {
        for (std::size_t index = 0; index < std::size(names); ++index) {
            if (data.toString() == names[index]) {
                value = static_cast<Choice>(index);
                return;
            }
        }
        throw ContentError(data.dump() + " is not one of the choices");
    }
    static Data write(const Choice& value) { return names[static_cast<std::size_t>(value)]; }
    static void remap(Choice&, const CloneMap&) {}
};

} // namespace marvoni
