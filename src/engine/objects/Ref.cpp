/*
 * Keeps a table of nodes in which a handle finds its target by slot number and generation.
 * Releasing a slot raises its generation, so all copies of the old handle read as null at once,
 * even after the slot is reused. The table has no lock.
 */
#include "engine/objects/Ref.h"

#include "engine/objects/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <vector>

namespace marvoni {
namespace {

struct Slot {
    Node* node = nullptr;
    std::uint32_t generation = 1;
};

// Slot 0 is never given out, so an empty handle needs no special case.
std::vector<Slot> slots(1);
std::vector<std::uint32_t> freeSlots;

} // namespace

Handle Handle::claim(Node* node) {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    const auto slot = freeSlots.back();
    freeSlots.pop_back();
    slots[slot].node = node;
    return {slot, slots[slot].generation};
}

void Handle::release() const {
    if (!node())
        return;
    // With generation 4 released, the slot holds 5. A second release finds no node and returns
    // early, so no slot is listed as free twice.
    slots[slot] = {nullptr, generation + 1};
    freeSlots.push_back(slot);
}

Node* Handle::node() const {
    const Slot& place = slots[slot];
    return place.generation == generation ? place.node : nullptr;
}

std::string plainName(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    // Without a colon, `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

void faultOnEmptyRef(const std::type_info& type) {
    throw Fault("used an empty reference to " + plainName(type));
}

} // namespace marvoni
