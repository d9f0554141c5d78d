// A jug that goes from glass to glass by itself. The glasses stay in their holders for the whole shift: one that has
// been served comes back empty and is filled again.
#pragma once

#include "shift/kitchen/Maker.h"
#include "shift/kitchen/ReadyToServeItemHolder.h"
#include "shift/kitchen/ReadyToServeItems.h"

namespace marvoni {

class KitchenRows;
class PouringJug;

class Glass : public ReadyToServeItems {
public:
    Ref<PouringJug> jug;
    /// Where the jug stands to pour into it.
    Ref<Object> positionOfJug;
    Ref<Image> liquid;
    /// Each refill makes it answer taps again, even under auto-serve.
    bool isTappableWhenFilled = false;
    bool isFilled = false;

    void upgradeItems() override;
    void becomeFilled();
    void onServingAction() override;
    static void describe(Schema<Glass>& schema);

protected:
    bool isReadyToServe() const override { return isFilled; }
};

class GlassHolder : public ReadyToServeItemHolder {
public:
    Ref<Glass> glass;

    void upgradeHolders() override;
    void autoServePowerUpisActive() override;
    static void describe(Schema<GlassHolder>& schema);
};

/// Its `whileWorking` objects show from when it leaves its place until it is back.
class PouringJug : public Maker {
public:
    /// Empty glasses are filled in this order.
    std::vector<Ref<GlassHolder>> holders;
    /// The stream under the spout.
    Ref<Object> pouringImages;
    /// Its pictures by level from the first pour until it goes home, if they are not the usual ones.
    std::vector<Picture> jugPuringSprite;
    /// Degrees, clockwise.
    float tilt = -61;
    float tiltTime = 0.1f;
    float moveTime = 0.3f;

    /// Dropped while it is busy: it looks for empty glasses after each pour.
    void jugFillGlass(Ref<Glass> glass);

    void onCreate() override;
    static void describe(Schema<PouringJug>& schema);

private:
    Routine pour(Ref<Glass> glass);
    Ref<Glass> nextEmptyGlass() const;
    void placeJugOnOriginalPlace();
    void showAway(bool away);

    Vec2 originalPosition;
};

struct JugRow {
    // The type names of its three parts.
    Key jug;
    Key glass;
    Key holder;
    Key upgradeKey;
    Property time;
    Property price;
    Key ingredient;
    /// When a tap on a glass hides the hint.
    HintOff hintOff;
    bool isSilentWhenInstant = true;
};

void addJug(KitchenRows& kitchen, const JugRow& row);

} // namespace marvoni
