// The bazaar's own way: a tap on a filling does not add to a golgappa but starts one, which reaches its plate a moment
// later and is paid for with its shell.
#pragma once

#include "playtest/cook/Cook.h"

namespace marvoni {

class GolgappaFilling;

class Table8Cook : public Cook {
public:
    using Cook::Cook;

    int priceOf(const Recipe& recipe) const override;

protected:
    bool isReady(const Food& food) const override;
    int underWay(const std::string& key) const override;
    Ref<Node> starterOf(const std::string& key) const override;

private:
    Ref<GolgappaFilling> fillingOf(const std::string& key) const;
};

} // namespace marvoni
