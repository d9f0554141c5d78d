// Anything that moves about the kitchen: an ingredient, a machine's product, a plate. Stoves, holders, plates and the
// bin deal in food, so that any kind of it can go to any of them.
#pragma once

#include "shift/kitchen/KitchenObject.h"

namespace marvoni {

class Maker;
class ReadyToServeItemHolder;

class Food : public KitchenObject {
public:
    /// Its ingredient key.
    std::string nameOfItem;
    bool isClickable = true;
    /// On its way to a customer or the bin. Until it lands it cannot be tapped, served or added to.
    bool isInFlight = false;
    /// The holder it waits in or is flying to.
    Ref<ReadyToServeItemHolder> readyToserveItemHolder;
    /// The machine that makes it.
    Ref<Maker> maker;
    /// Where it lies among the things on a plate; higher is further up.
    int layerOnPlate = 0;

    virtual int price() const = 0;
    /// Takes its name, price and pictures from the saved upgrades, when the shift starts.
    virtual void upgradeItems() {}

    /// A copy in the same place, with no unlock sparkle and in no holder.
    Ref<Food> copy() const;
    /// Turns a fresh copy of a machine's template into the finished product.
    virtual void dressAsMade();
    virtual void dressForPlate();
    /// Frees the holder or stove that it is being taken from.
    virtual void leavePlace();
    /// For a product that is finished in its holder. False when it has no room for this topping.
    virtual bool takeTopping(Ref<Food> topping) { return false; }

    /// Lifts it above the rest of the kitchen, wherever it was heading, for the flight to a customer or the bin.
    virtual void takeOff();
    /// It has reached a customer or the bin.
    virtual void onServingAction() { destroy(); }
    /// Into the bin, which the side target may forbid.
    void throwAway();

    /// Makes it a child of the kitchen itself, drawn over everything there.
    void liftAboveKitchen();
    void setTakesTaps(bool takesTaps);

    static void describe(Schema<Food>& schema);

protected:
    /// Shows one picture, whole and opaque, in place of whatever fills and overlays lay on it.
    void showOnly(const Picture& picture);
};

/// The squash and stretch of something that has just landed on a dish.
Routine bounce(Ref<Component> owner, Ref<Node> target, Vec2 squash = {1.3f, 0.8f});

} // namespace marvoni
