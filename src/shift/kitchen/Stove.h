// A place where one raw item cooks: a spot on a grill, a fryer, a pot. This is its state and its reset; the cooking
// itself is in CookBurnStove.
#pragma once

#include "shift/kitchen/KitchenObject.h"

namespace marvoni {

class CookingItem;
class TimerBubble;

class Stove : public KitchenObject {
public:
    Ref<CookingItem> itemOnStove;
    Ref<TimerBubble> timer;
    Ref<Object> lockOfStove;
    /// The steam of cooking, then the smoke of burning.
    std::vector<Ref<Object>> smoke;
    Ref<Object> positionOfItem;
    float scaleOfItem = 1;
    /// The upgrade level from which this stove is in use.
    int unlockedNumber = 0;

    bool isLocked = true;
    bool isFree = false;
    bool hasDoneCook = false;
    bool noBurnMode = false;
    bool isInstantCook = false;
    bool isTutorialLevel = false;
    float timeOfStoveForCook = 0;
    float timeOfStoveForBurn = 0;

    /// Whether it would take this item now.
    virtual bool accepts(const CookingItem& item) const = 0;
    virtual void getItem(Ref<CookingItem> item) = 0;
    virtual void upgradeItems() = 0;
    /// Ready for the next item. Whatever lay on it will neither cook nor burn any further.
    virtual void doFreeStoves();

    void disableSmoke();
    /// From now on nothing burns here, not even what is already on its way to burning.
    void stopBurning();
    void foodBurnt();
    void stopGame();
    void resumeGame();

    static void describe(Schema<Stove>& schema);

private:
    /// Everything whose animations make up the cooking.
    std::vector<Ref<Node>> animatedParts() const;
};

} // namespace marvoni
