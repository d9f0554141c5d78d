// The automatic player's eye for a kitchen: it looks at the orders and at what is cooking, and picks the next thing to
// tap. It knows how the shared stoves, plates, machines and holders work; Habits.cpp adds what a kitchen does its own
// way.
#pragma once

#include "catalogue/RecipeBook.h"
#include "engine/objects/Component.h"

#include <map>

namespace marvoni {

class CookingItem;
class Food;
class Maker;
class OrderServingScript;
class Stove;
class Table;

class Cook {
public:
    explicit Cook(Ref<Table> table);
    virtual ~Cook() = default;

    /// What to tap now, or empty.
    Ref<Node> nextTap();
    /// What the dish should pay: the listed prices of its ingredients.
    virtual int priceOf(const Recipe& recipe) const;

protected:
    /// One open order, and the plate or product on which it is coming together.
    struct Order {
        const Recipe* recipe;
        Ref<OrderServingScript> dish;
        Ingredients missing;
    };

    // What a kitchen may do its own way.

    /// Comes before every other rule.
    virtual Ref<Node> ownFirstTap() { return nullptr; }
    /// Comes when nothing is ready to serve or to add, before anything new is started.
    virtual Ref<Node> ownLaterTap() { return nullptr; }
    /// The ingredient that this food is or becomes.
    virtual std::string keyOf(const Food& food) const;
    /// The ingredient that it would add to that very dish.
    virtual std::string keyOn(const Food& food, const OrderServingScript& dish) const { return keyOf(food); }
    /// Whether a tap on it now would send it, or a copy of it, to a dish.
    virtual bool isReady(const Food& food) const;
    /// The dish that it would go to, or empty.
    virtual Ref<OrderServingScript> dishFor(const Food& food) const;
    /// Whether the dish, as it stands, can still become that recipe.
    virtual bool canBecome(const OrderServingScript& dish, const Recipe& recipe) const;
    /// Whether to drop this into a pot whose base is waiting.
    virtual bool shouldFeed(const CookingItem& addOn) const { return true; }
    /// How many of an ingredient are cooking or waiting, and not yet on a dish.
    virtual int underWay(const std::string& key) const;
    /// What to tap to get one more going, or empty when there is no room for it now.
    virtual Ref<Node> starterOf(const std::string& key) const;

    // For those rules to use.

    /// How many open orders still lack the ingredient.
    int wanted(const std::string& key) const;
    /// In reach of a finger, and not tapped a moment ago.
    bool mayTap(Ref<Node> target) const;
    /// The shown foods of a registered type that lie on no dish.
    std::vector<Ref<Food>> foodsOf(std::string_view type) const;
    Ref<Stove> stoveFor(const CookingItem& item) const;
    /// The machine itself or its raw item, if it is idle and its batch would find room.
    Ref<Node> handleOf(const Maker& maker) const;

    Ref<Table> table;
    // As seen at this moment.
    std::vector<Order> orders;
    std::vector<Ref<Food>> foods;
    std::vector<Ref<OrderServingScript>> dishes;

private:
    void look();
    void matchOrdersToDishes();
    void moveToSpareDishInFront(Order& order) const;
    const Order* orderOn(Ref<OrderServingScript> dish) const;
    /// Whether food that the order lacks, and that is ready to tap, would land on that dish rather than on its own.
    bool catchesWhatItLacks(const Order& order, Ref<OrderServingScript> dish) const;
    bool hasRoomToCook(const CookingItem& item) const;

    Ref<Node> choose();
    Ref<Node> followHand();
    Ref<Node> rescueFromStove() const;
    Ref<Node> serve() const;
    Ref<Node> addToDish() const;
    Ref<Node> feedWaitingStove() const;
    Ref<Node> startWhatIsMissing() const;
    Ref<Node> clearAway();
    Ref<OrderServingScript> makeRoomForStove() const;
    bool isNeededFor(const Stove& stove, const std::string& onIt) const;
    /// In a guided shift, what to put on a dish that is in the way and cannot be tapped yet.
    Ref<Node> nextStepOnto(Ref<OrderServingScript> dish) const;
    Ref<Node> restock() const;

    std::vector<std::pair<Ref<Object>, double>> recentTaps;
    Ref<Object> lastPointedAt;
    /// A dish that has had the first of the two taps that throw it away.
    Ref<OrderServingScript> halfBinned;
    /// Since when there has been nothing to do.
    double idleSince = 0;
};

/// The cook for that table's restaurant.
std::unique_ptr<Cook> cookFor(Ref<Table> table);

} // namespace marvoni
