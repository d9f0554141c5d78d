// The fish shack: cucumber has to be cut before it can go on a plate.
#pragma once

#include "playtest/cook/Cook.h"

namespace marvoni {

class Table2Cook : public Cook {
public:
    using Cook::Cook;

protected:
    bool isReady(const Food& food) const override;
    Ref<Node> starterOf(const std::string& key) const override;
};

} // namespace marvoni
