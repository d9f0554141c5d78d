/*
 * Moves one figure through a visit: in from the back, from place to place, and out. Both ways of
 * walking go through `walk`, which gives up the old place first, so a figure holds at most one.
 */
#include "truck/shift/MG_Customer.h"

#include "engine/objects/Schema.h"

namespace marvoni {

void MG_CustomerStayPosition::describe(Schema<MG_CustomerStayPosition>& schema) {
    schema.field("positionNumber", &MG_CustomerStayPosition::positionNumber);
}

void MG_Customer::describe(Schema<MG_Customer>& schema) {
    schema.state("customerStayPosition", &MG_Customer::customerStayPosition);
}

void MG_Customer::assignIdToCustomerWithTarget(const std::vector<std::string>& orderIDs, int targetedObjectNumber) {
    beginVisit(orderIDs, targetedObjectNumber);
    moveToBack();
}

Tween MG_Customer::walk(Vec2 goal, float seconds) {
    if (customerStayPosition)
        std::exchange(customerStayPosition, nullptr)->giveTo(nullptr);
    // Drops the walk under way, or two moves would pull the figure towards different goals.
    killAnimations(this);
    playClip(walkAnimation);
    return moveTo(this, goal, seconds);
}

void MG_Customer::walkTo(Ref<MG_CustomerStayPosition> place, std::function<void()> arrived) {
    walk(place->position(), place->timeToReachPosition).then([this, arrived] {
        playClip(idleAnimation);
        arrived();
    });
    // Has to follow `walk`, which would otherwise free the new place at once.
    customerStayPosition = place;
    place->giveTo(this);
}

void MG_Customer::goBackCustomer(Vec2 exit, float seconds) {
    isWaiting = false;
    orderID.clear();
    walk(exit, seconds).ease(Ease::inQuad).then([this] {
        // Cleared only at the exit, so that the pool does not reuse a figure still in sight.
        isSent = false;
        hide();
    });
}

} // namespace marvoni
