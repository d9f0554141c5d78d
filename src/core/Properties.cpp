/*
 * Finds a property by its name in the code. The table is built by expanding Properties.inc with
 * another PROPERTY, so a row added there is found without a change here.
 */
#include "core/Properties.h"

namespace marvoni {
namespace {

struct NamedProperty {
    std::string_view name;
    const Property* property;
};

constexpr NamedProperty namedProperties[] = {
#define PROPERTY(name, keyName, keyText, initial) {#name, &name},
#include "core/Properties.inc"
#undef PROPERTY
};

} // namespace

const Property* findProperty(std::string_view name) {
    for (const NamedProperty& named : namedProperties)
        if (named.name == name)
            return named.property;
    return nullptr;
}

} // namespace marvoni
