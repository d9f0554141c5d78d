// The kitchens' prices and times, as rows that items, devices and upgrade cards can name. GameEconomy reads and
// writes them.
#pragma once

#include "core/Key.h"

namespace marvoni {

struct Property {
    Key key;
    /// What it reads while nothing is saved under the key.
    int initial = 0;

    /// False for the member that a row leaves out.
    constexpr explicit operator bool() const { return !key.empty(); }
};

#define PROPERTY(name, keyName, keyText, initial)                                                                      \
    inline namespace GameConstants {                                                                                   \
    inline constexpr Key keyName = keyText;                                                                            \
    }                                                                                                                  \
    inline constexpr Property name{keyName, initial};
#include "core/Properties.inc"
#undef PROPERTY

} // namespace marvoni
