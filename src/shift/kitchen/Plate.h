// Where a dish is put together: a main item first, then add-ons, each in a slot of its own. A tap serves it, and two
// quick taps that nobody answers throw it away.
#pragma once

#include "shift/kitchen/OrderServingScript.h"

#include <array>
#include <limits>
#include <optional>

namespace marvoni {

inline constexpr int mainSlot = 0;
inline constexpr int noSlot = -1;
inline constexpr int plateSlotCount = 8;
/// In front of all that lies on the plate so far.
inline constexpr int inFront = std::numeric_limits<int>::max();

/// Which items go into which slot of a plate.
struct PlateRoute {
    TypeNames items;
    int slot = mainSlot;
    /// Sent just before the item is placed.
    Hints hints;
    /// The slot that must be filled first, or `noSlot`. Unless the route says, add-ons wait for a main item.
    std::optional<int> needs;
    /// Higher layers are drawn on top. It is the slot's number unless the route says.
    std::optional<int> layer;
    /// In place of a layer: where among what lies on the plate so far the item goes as it arrives, counted from the
    /// back, or `inFront`. What comes later may then go behind it or in front of it.
    std::optional<int> arrivalIndex;
    /// How many items the slot holds.
    int room = 1;
    /// A further kind of main item, in a slot of its own.
    bool isAlsoMain = false;

    bool isMain() const { return slot == mainSlot || isAlsoMain; }
};

struct PlateRow {
    Key name;
    Key parent;
    Key unlockKey;
    /// The plate's own ingredient key, if it has one, which joins the dish with its first main item.
    Key ingredient;
    HintOff hintOff;
    std::vector<PlateRoute> routes;
    /// The levels that must have been won before it opens at all.
    int needsProgress = 0;
    /// How far the dish is pressed down when something lands on it.
    Vec2 squash{1.3f, 0.8f};
};

class Plate : public OrderServingScript {
public:
    PlateRow row;
    /// Holds what lies on the plate, and bounces.
    Ref<Object> parentOfItems;
    /// Where in it each slot's items lie; in the middle for slots that are not listed.
    std::vector<Vec2> slotPositions;
    /// Shown in its place while it is not bought.
    Ref<Object> lockOfPlate;
    /// The upgrade level from which this plate is in use.
    int unlockedNumber = 0;

    bool isLocked = true;
    bool isMainItemPlaced = false;
    std::array<int, plateSlotCount> itemsInSlot{};

    /// The route by which it would take this item now, or null.
    const PlateRoute* routeFor(const Food& item) const;
    virtual void take(Ref<Food> item, const PlateRoute& route);
    /// Empty again.
    virtual void doFreePlates();
    void serveAutoITem() { serveSoon(); }

    void onTap() override;
    void upgradeItems() override;
    void increaseDoubleTapCounter() override { countTowardsBin(); }
    void onServingAction() override;

    static void describe(Schema<Plate>& schema);

protected:
    virtual bool hasRoom(const PlateRoute& route, const Food& item) const;
    /// Lays the item in its place, among the others by layer.
    virtual void arrange(Ref<Food> item, const PlateRoute& route);
    /// Makes the item part of the dish, with a bounce.
    virtual void scalePlate(Ref<Food> item);
    bool isReadyToServe() const override { return isMainItemPlaced; }
};

} // namespace marvoni
