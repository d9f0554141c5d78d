// The cantina: every soup starts as the same broth, and is named after what is dropped into it.
#pragma once

#include "playtest/cook/Cook.h"

namespace marvoni {

class Table3Cook : public Cook {
public:
    using Cook::Cook;

    int priceOf(const Recipe& recipe) const override;

protected:
    bool shouldFeed(const CookingItem& addOn) const override;
    Ref<Node> ownLaterTap() override;

private:
    int inPots(const std::string& key) const;
};

} // namespace marvoni
