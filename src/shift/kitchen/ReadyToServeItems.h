// What a machine makes. The machine keeps one as its template and hands out copies, which wait in holders.
#pragma once

#include "core/Properties.h"
#include "shift/kitchen/OrderServingScript.h"

namespace marvoni {

struct ProductRow {
    Key name;
    Key parent;
    /// The upgrade that picks its pictures: as a rule, its machine's.
    Key upgradeKey;
    Property price;
    Key ingredient;
    HintOff hintOff;
    /// Serving one starts the next batch.
    bool restartsMaker = false;
    /// Hidden until a level unlocks it.
    bool unlockDisplay = false;
    /// The key of the plate that it comes on, if its recipes name one.
    Key carrier;
    /// Every tap on its raw item is heard, even while the machine is busy.
    bool rawTapSound = false;
};

class ReadyToServeItems : public OrderServingScript {
public:
    ProductRow row;
    // Pictures by upgrade level: the template's, and a finished copy's.
    std::vector<Picture> upgradeImages;
    std::vector<Picture> upgradeTableImages;
    /// On a plate, if it goes on one and looks different there.
    std::vector<Picture> plateImages;
    Picture servingImage;
    int unlockNumber = 0;
    /// It stands for the raw material, and a tap on it starts its machine.
    bool isRawItem = false;

    void onTap() override;
    void upgradeItems() override;
    void dressAsMade() override;
    void dressForPlate() override;
    /// From now on it serves itself, and no longer reacts to taps.
    void autoServePowerUpisActive() override;
    virtual void serveOrderAuto();

    static void describe(Schema<ReadyToServeItems>& schema);

protected:
    /// A template is in no holder, and is never served.
    bool isReadyToServe() const override { return static_cast<bool>(readyToserveItemHolder); }
};

/// A drink or a cake: served from its holder as it is, and gone after that.
class ServedProduct : public ReadyToServeItems {
public:
    void onServingAction() override;
};

/// The base of a dish, such as rice: it goes on a plate, by a tap or straight from its machine.
class PlatedProduct : public ReadyToServeItems {
public:
    void onTap() override;
    void findId() override {}

protected:
    bool isReadyToServe() const override { return false; }
};

} // namespace marvoni
