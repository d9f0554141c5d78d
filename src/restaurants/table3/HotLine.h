// What the cantina's hot dishes do in a way of their own.
#pragma once

#include "shift/kitchen/BatchMaker.h"
#include "shift/kitchen/CookingItem.h"
#include "shift/kitchen/TwoPhaseStove.h"

namespace marvoni {

/// There is only one fryer; each upgrade makes what comes out of it fill one more plate.
class Empanada : public CookingItem {
public:
    void onTap() override;
};

/// The soup takes the name and the look of what is dropped into it, and the add-on itself is gone.
class SoupPot : public TwoPhaseStove {
public:
    SoupPot();

protected:
    void playTutorial() override;
    Routine join(Ref<CookingItem> addOn) override;
};

/// Steams the chicken for the soup.
class Steamer : public BatchMaker {
public:
    void onTap() override;

protected:
    Ref<Food> makeCopy(Ref<Food> product, int copyNumber) override;
    void batchLanded() override;
};

} // namespace marvoni
