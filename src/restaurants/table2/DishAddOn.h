// A topping of the octopus or the lobster. Its finer looks on a once- or twice-upgraded dish go by the names that the
// grill's scenes give them.
#pragma once

#include "shift/kitchen/AdOns.h"

namespace marvoni {

class DishAddOn : public AdOns {
public:
    static void describe(Schema<DishAddOn>& schema);
};

} // namespace marvoni
