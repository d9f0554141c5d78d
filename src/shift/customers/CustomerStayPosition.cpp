/*
 * Keeps a place's holder and its occupied flag in step by changing both in one call.
 */
#include "shift/customers/CustomerStayPosition.h"

#include "engine/objects/Schema.h"
#include "shift/customers/Figure.h"

namespace marvoni {

void CustomerStayPosition::describe(Schema<CustomerStayPosition>& schema) {
    schema.field("timeToReachPosition", &CustomerStayPosition::timeToReachPosition)
        .field("timeToOutPosition", &CustomerStayPosition::timeToOutPosition)
        .state("customerHoldingSpace", &CustomerStayPosition::customerHoldingSpace)
        .state("isOccupied", &CustomerStayPosition::isOccupied);
}

void CustomerStayPosition::giveTo(Ref<Figure> customer) {
    customerHoldingSpace = customer;
    // Derived from the holder, so passing null frees the place for the next search.
    isOccupied = bool(customer);
}

} // namespace marvoni
