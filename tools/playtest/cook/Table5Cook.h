// The festival stall's chicken goes from the board to a steamer and on to its dish before it is ready for the noodles.
#pragma once

#include "playtest/cook/Cook.h"

namespace marvoni {

class Table5Cook : public Cook {
public:
    using Cook::Cook;

protected:
    Ref<Node> ownLaterTap() override;
    bool isReady(const Food& food) const override;
    int underWay(const std::string& key) const override;
    Ref<Node> starterOf(const std::string& key) const override;
};

} // namespace marvoni
