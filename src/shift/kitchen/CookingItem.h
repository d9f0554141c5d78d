// An ingredient that needs a stove. Raw, a tap puts a copy on one (or the item itself, if it waits in a holder);
// cooked, a tap sends it to a plate; burnt, to the bin. Its own image is the raw look and its first child the cooked.
#pragma once

#include "shift/kitchen/Item.h"

namespace marvoni {

class Stove;

class CookingItem : public Item {
public:
    enum Stage { raw, cooked, burnt };

    Ref<Stove> occupiesStove;
    /// Its looks by Stage, taken from one of the three lists below.
    std::vector<Picture> imagesTransforamtion;
    std::vector<Picture> Upgraded0mages;
    std::vector<Picture> Upgraded1Images;
    std::vector<Picture> upgraded2Images;
    bool isCooked = false;
    bool isBurnt = false;

    void onTap() override;
    void upgradeItems() override;

    Ref<Image> cookedImage() const;
    /// Raw, over the heat, and deaf to taps until it is done.
    virtual void dressForStove();
    virtual void becomeCooked();
    virtual void becomeBurnt();
    void dressForPlate() override;
    void doFreeStove();
    void leavePlace() override;

    static void describe(Schema<CookingItem>& schema);

protected:
    /// What a tap on the raw item does. False when no stove took it.
    virtual bool sendToStove();
    void setHeatEffects(bool on);
};

} // namespace marvoni
