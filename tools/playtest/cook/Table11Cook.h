// At the sushi bar a topping lands on the earliest bare rice, so the rices that are to be topped go on the plate first.
#pragma once

#include "playtest/cook/Cook.h"

namespace marvoni {

class Table11Cook : public Cook {
public:
    using Cook::Cook;

    int priceOf(const Recipe& recipe) const override;

protected:
    std::string keyOn(const Food& food, const OrderServingScript& dish) const override;
    bool canBecome(const OrderServingScript& dish, const Recipe& recipe) const override;
};

} // namespace marvoni
