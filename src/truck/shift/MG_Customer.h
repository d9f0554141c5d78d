// One person in the truck's queue, and one place in it.
#pragma once

#include "shift/customers/CustomerStayPosition.h"
#include "shift/customers/Figure.h"

namespace marvoni {

class MG_CustomerStayPosition : public CustomerStayPosition {
public:
    /// 0 at the hatch.
    int positionNumber = 0;

    static void describe(Schema<MG_CustomerStayPosition>& schema);
};

class MG_Customer : public Figure {
public:
    Ref<MG_CustomerStayPosition> customerStayPosition;

    void assignIdToCustomerWithTarget(const std::vector<std::string>& orderIDs, int targetedObjectNumber);
    /// Gives up their place, if they have one, and walks to this one.
    void walkTo(Ref<MG_CustomerStayPosition> place, std::function<void()> arrived);
    /// Gives up their place and walks out of sight.
    void goBackCustomer(Vec2 exit, float seconds);

    static void describe(Schema<MG_Customer>& schema);

private:
    Tween walk(Vec2 goal, float seconds);
};

} // namespace marvoni
