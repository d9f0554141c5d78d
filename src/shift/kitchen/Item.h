// The ingredients on the worktop. A row gives each its key, price and upgrade; the scene gives its pictures.
#pragma once

#include "core/Properties.h"
#include "shift/kitchen/Food.h"

namespace marvoni {

struct ItemRow {
    Key name;
    /// The group it belongs to, if narrower than the restaurant's cooking items or add-ons.
    Key parent;
    Key upgradeKey;
    Property price;
    Key ingredient;
    /// Hidden until a level unlocks it.
    bool unlockDisplay = false;
    /// The upgrade of the dish it lies on, if its look follows that too.
    Key dishKey;
    /// An add-on for a product that waits in a holder, rather than for a plate.
    bool isTopping = false;
    /// When a tap on an add-on hides the hint.
    HintOff hintOff = HintOff::always;
    bool addOnTapSound = false;
    bool burntTapHidesHint = false;
};

/// Food that has a price of its own and acts when it is tapped.
class TappingItems : public Food {
public:
    int priceOfItem = 0;

    int price() const override { return priceOfItem; }

    static void describe(Schema<TappingItems>& schema);
};

class Item : public TappingItems {
public:
    ItemRow row;
    int upgradeNumber = 0;
    Picture itemInPlateImage;

    // Pictures by upgrade level: on the worktop or in a holder, and on a plate.
    std::vector<Picture> itemUpgradeRaw;
    std::vector<Picture> itemUpgradeInPlate;
    // In place of `itemUpgradeInPlate` and `itemUpgradeRaw` when the dish has been upgraded once or twice. They may be
    // left out.
    std::vector<Picture> upgrade1Images;
    std::vector<Picture> upgrade2Images;
    std::vector<Picture> upgrade1Raw;
    std::vector<Picture> upgrade2Raw;

    void upgradeItems() override;
    virtual void setPrice();
    virtual void activeInstantCooking() {}
    void dressAsMade() override;

    static void describe(Schema<Item>& schema);

private:
    /// The pictures by level that follow the dish's upgrade, or the plain ones.
    const std::vector<Picture>& forDish(const std::vector<Picture>& plain, const std::vector<Picture>& fine,
                                        const std::vector<Picture>& finest) const;
};

} // namespace marvoni
