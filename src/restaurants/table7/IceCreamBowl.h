// A bowl of three scoops. A scoop's picture is the same wherever it lies, so the bowl, and the bubble of a customer who
// orders one, each set the three side by side.
#pragma once

#include "shift/customers/Customer.h"
#include "shift/kitchen/Plate.h"

namespace marvoni {

inline constexpr int scoopsInBowl = 3;

class IceCreamBowl : public Plate {
public:
    static constexpr int chocolateSlot = 5;

    std::vector<Vec2> scoopPositions;
    /// How much of the chocolate's picture shows, from the left, on one, two and three scoops.
    std::vector<float> chocolateShown;
    /// For each slot, the scoop (1 to 3) that its topping sits on, or 0.
    std::vector<int> scoopUnderSlot;
    /// Where a topping waits, in the bottom of the bowl, until its scoop is there.
    Vec2 sunkenPosition;

    static void describe(Schema<IceCreamBowl>& schema);

protected:
    void arrange(Ref<Food> item, const PlateRoute& route) override;

private:
    void fitToppingsToScoops();

    std::array<Ref<Food>, plateSlotCount> lastInSlot;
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
