// The garden courtyard's own ways: vegetables wait on salad plates, shrimps must be taken off their grill, and the egg
// is paid for without being in a recipe.
#pragma once

#include "playtest/cook/Cook.h"

namespace marvoni {

class Table10Cook : public Cook {
public:
    using Cook::Cook;

    int priceOf(const Recipe& recipe) const override;

protected:
    Ref<Node> ownFirstTap() override;
    Ref<Node> ownLaterTap() override;
    bool canBecome(const OrderServingScript& dish, const Recipe& recipe) const override;
    int underWay(const std::string& key) const override;
    Ref<Node> starterOf(const std::string& key) const override;

private:
    int saladPlates(bool isTaken) const;
    Ref<Node> saladInTheWay() const;

    /// The parked salad that takes a second tap, which throws it away.
    Ref<Node> binning;
};

} // namespace marvoni
