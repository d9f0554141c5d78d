// What a button or a clip's event does: calls that the scene spells out, such as "Shop.openTab(2)".
#pragma once

#include "engine/objects/Ref.h"

#include <string>
#include <vector>

namespace marvoni {

struct ActionInfo;

struct Action {
    Ref<Node> target;
    const ActionInfo* info = nullptr;
    // The argument, in whichever form the action takes it.
    std::string text;
    double number = 0;
    Ref<Node> reference;
};

struct Actions {
    std::vector<Action> calls;

    void operator()() const;
};

} // namespace marvoni
