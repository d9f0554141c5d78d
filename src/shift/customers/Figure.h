// A person who comes to eat, at a restaurant's counter or in the truck's queue: their order, their mood and what they
// owe. One figure plays many customers in a shift.
#pragma once

#include "engine/objects/Component.h"

#include <optional>

namespace marvoni {

class Animator;

class Figure : public Component {
public:
    /// What an entry of the order reads once a dish is on its way for it.
    static constexpr std::string_view orderServed = "Order Served";

    Ref<Animator> skeltonAnimation;
    std::string walkAnimation = "walk";
    std::string idleAnimation = "idle";
    std::string happyAnimation = "happy";
    std::string angryAnimation = "angry";
    /// Picks the voice.
    bool isMan = false;

    std::vector<std::string> orderID;
    /// The patience of somebody with a full order, in seconds.
    int totalTime = 0;
    float timeOfCustomer = 0;
    /// The shift's main target.
    int targetedNumber = 0;
    int rewardOfItems = 0;
    int dishesServed = 0;
    /// In use, from being chosen until out of sight again.
    bool isSent = false;
    /// The order is on show and can be served.
    bool isWaiting = false;
    bool isAngery = false;
    bool isTimeOut = false;
    /// Patience does not run.
    bool noAngryMode = false;

    /// Marks the first open entry for that dish as served, and answers its place.
    std::optional<int> claimOrder(const std::string& id);
    /// Strikes the first entry for that dish off the order.
    void removeIdFromList(const std::string& id);
    void setTimeOfCustomer(int seconds) { totalTime = seconds; }
    /// Forgets the last visit.
    virtual void resetThing();

    void playClip(const std::string& clip);
    /// Heard only the first time.
    void turnAngry();
    // Each with its clip.
    void happySound();
    void angrySound();
    void waitSound();

    static void describe(Schema<Figure>& schema);

protected:
    /// Shows the figure, walking, with that order and the patience that its length earns.
    void beginVisit(const std::vector<std::string>& orderIDs, int mainTarget);
};

} // namespace marvoni
