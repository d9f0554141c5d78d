// A dango fryer has a raw dango of its own beside it, which is there to be tapped only while the fryer is empty.
#pragma once

#include "shift/kitchen/CookBurnStove.h"

namespace marvoni {

class DangoFryer : public CookBurnStove {
public:
    Ref<CookingItem> dangoBtn;

    bool accepts(const CookingItem& item) const override;
    void getItem(Ref<CookingItem> item) override;
    void upgradeItems() override;
    void doFreeStoves() override;

    static void describe(Schema<DangoFryer>& schema);
};

} // namespace marvoni
