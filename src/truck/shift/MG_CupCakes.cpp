/*
 * Spends a cupcake on the patience of the customer at the hatch. Stock and need are both tested
 * before `takeOne`, so a tap that would do no good takes nothing.
 */
#include "truck/shift/MG_CupCakes.h"

#include "core/Counters.h"
#include "engine/Log.h"
#include "engine/objects/Schema.h"
#include "truck/shift/MG_CustomerManager.h"

namespace marvoni {

void MG_CupCakes::describe(Schema<MG_CupCakes>& schema) {
    schema.link("customerManager", &MG_CupCakes::customerManager);
}

const Counter& MG_CupCakes::stock() const {
    return SET_GET_TOTAL_CUPCAKE_OF_GAME;
}

void MG_CupCakes::onTap() {
    if (numberLeft() < 1)
        logInfo("Out Of Cupcakes");
    else if (customerManager->isAnyCustomerWaiting())
        customerManager->giveCupCakeToCustomer(takeOne());
}

} // namespace marvoni
