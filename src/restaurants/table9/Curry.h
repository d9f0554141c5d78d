// Curry is cooked one portion at a time, and waits in its maker, which stays busy, until a rice plate takes it.
#pragma once

#include "shift/kitchen/AdOns.h"
#include "shift/kitchen/Maker.h"

namespace marvoni {

class CurryMaker;

/// The spices on the worktop, and each portion made from them.
class Curry : public AdOns {
public:
    Ref<CurryMaker> curryMaker;
    /// The look that fades in over the raw one.
    Ref<Image> cookedImage;
    // A portion's pictures, by upgrade level.
    std::vector<Picture> UncookedSprites;
    std::vector<Picture> CookedSprites;

    bool isCooked = false;

    void onTap() override;
    void leavePlace() override;
    static void describe(Schema<Curry>& schema);

private:
    Ref<Curry> rawPortion() const;
};

class CurryMaker : public Maker {
public:
    Ref<Curry> itemInMaker;

    void GetCurryForCooking(Ref<Curry> portion);
    void FreeCurryMaker();

    static void describe(Schema<CurryMaker>& schema);

private:
    Routine pointAtCookedCurry(Ref<Curry> portion);
};

} // namespace marvoni
