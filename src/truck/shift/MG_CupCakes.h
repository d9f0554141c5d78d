// The truck's cupcake button, which refills the patience of the customer at the hatch.
#pragma once

#include "shift/customers/CoolCandies.h"

namespace marvoni {

class MG_CustomerManager;

class MG_CupCakes : public PatienceAid {
public:
    Ref<MG_CustomerManager> customerManager;

    void onTap() override;
    static void describe(Schema<MG_CupCakes>& schema);

private:
    const Counter& stock() const override;
};

} // namespace marvoni
