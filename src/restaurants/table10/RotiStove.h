// An egg roti cooks twice: first the batter, and again once an egg has been cracked onto it.
#pragma once

#include "shift/kitchen/CookingItem.h"
#include "shift/kitchen/TwoPhaseStove.h"

namespace marvoni {

/// It is in no recipe: its price, and that of the vegetables that come with it, is paid through the roti.
class RotiEgg : public CookingItem {
public:
    std::vector<Picture> eggAnimation;
    Picture finalEggState;

    void setPrice() override;
    static void describe(Schema<RotiEgg>& schema);
};

class RotiStove : public TwoPhaseStove {
public:
    /// Where the egg is held while it is cracked.
    Ref<Object> eggAnimationPos;

    RotiStove();
    static void describe(Schema<RotiStove>& schema);

protected:
    Routine join(Ref<CookingItem> addOn) override;
};

} // namespace marvoni
