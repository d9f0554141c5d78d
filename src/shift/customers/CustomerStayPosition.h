// A place where one customer stands: a seat at a restaurant's counter, or a place in the truck's queue.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class Figure;

class CustomerStayPosition : public Component {
public:
    // Seconds to walk here, and from here out of sight.
    float timeToReachPosition = 0;
    float timeToOutPosition = 0;
    Ref<Figure> customerHoldingSpace;
    bool isOccupied = false;

    /// Given to nobody, the place is free.
    void giveTo(Ref<Figure> customer);

    static void describe(Schema<CustomerStayPosition>& schema);
};

} // namespace marvoni
