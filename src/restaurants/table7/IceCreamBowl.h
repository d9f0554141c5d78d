// A bowl of three scoops. A scoop's picture is the same wherever it lies, so the bowl, and the bubble of a customer who
// orders one, each set the three side by side.
#pragma once

#include "shift/customers/Customer.h"
#include "shift/kitchen/Plate.h"

namespace marvoni {

inline constexpr int scoopsInBowl = 3;

class IceCreamBowl : public Plate {
public:
    std::vector<Vec2> scoopPositions;

    static void describe(Schema<IceCreamBowl>& schema);

protected:
    void arrange(Ref<Food> item, const PlateRoute& route) override;
};

class Table7Customer : public Customer {
public:
    /// An order shows its scoops where these have theirs.
    std::vector<Ref<IceCreamBowl>> bowls;

    static void describe(Schema<Table7Customer>& schema);

protected:
    void loadOrders() override;
};

} // namespace marvoni
