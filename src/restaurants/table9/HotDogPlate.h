// A hot dog starts with its bun, which comes apart on the plate so that the sausage can lie between the halves.
#pragma once

#include "shift/kitchen/AdOns.h"
#include "shift/kitchen/Plate.h"

namespace marvoni {

/// Its picture on a plate is the back half.
class Bun : public AdOns {
public:
    /// The front half, by upgrade level.
    std::vector<Picture> bandFront;

    static void describe(Schema<Bun>& schema);
};

class HotDogPlate : public Plate {
public:
    static constexpr int bunSlot = 1;
    static constexpr int sauceSlot = 4;

    void take(Ref<Food> item, const PlateRoute& route) override;
};

} // namespace marvoni
