// A chicken takes three taps: from the board into a steamer, from the steamer onto its dish, and from there onto
// noodles.
#pragma once

#include "shift/kitchen/AdOns.h"
#include "shift/kitchen/Maker.h"

namespace marvoni {

class ChickenSteamer;

class SteamedChicken : public AdOns {
public:
    std::vector<Ref<ChickenSteamer>> steamers;
    // By upgrade level.
    std::vector<Picture> unCookedSprite;
    std::vector<Picture> cookedSprites;
    /// Fades in over the raw look.
    Ref<Image> cookedImage;

    /// The one on the board, which never leaves it.
    bool isRawChicken = true;
    bool isCooked = false;
    Ref<ChickenSteamer> assignedSteamer;

    void onTap() override;
    static void describe(Schema<SteamedChicken>& schema);

private:
    void hangChickenInSteamer();
    void SendCookedChickenToPlate();
};

/// Steams one chicken at a time, and is busy until that is taken out. Each upgrade opens another steamer.
class ChickenSteamer : public Maker {
public:
    Ref<Object> lockOfSteamer;
    Ref<Object> positionOfItem;
    Ref<SteamedChicken> chicken;

    void startSteamer(Ref<SteamedChicken> raw);
    void freeSteamer();

    void upgradeItem() override;
    static void describe(Schema<ChickenSteamer>& schema);
};

} // namespace marvoni
