// The course of a shift, in a restaurant or in the truck: its targets and tallies, the sending of customers, the side
// target with its second chance, and the one decision that ends it.
#pragma once

#include "engine/objects/Component.h"
#include "shift/Targets.h"

namespace marvoni {

class ShiftScreen;
struct LevelDefinition;

class ShiftController : public Component {
public:
    Ref<ShiftScreen> uiManager;
    /// The map to which every way out leads.
    std::string levelSceneName;

    // The level.
    int levelNumber = 0;
    int gpNumber = 0;
    int totalCustomersOfLevel = 0;
    int targetLTime = 0;
    int targetLDishes = 0;
    int targetLThumbsUp = 0;
    int targetLCoins = 0;
    int targetLCustomerTime = 0;
    int sideTarget = SideTarget::none;
    int currentTask = MainTarget::coins;
    int warningNumber = ShiftMode::clock;

    // The tallies.
    int currentCoins = 0;
    int serveDishes = 0;
    int thumbsUp = 0;
    /// Attempts to send a customer, also those after the level has run out of them.
    int customerCounter = 0;
    /// Customers who have left.
    int customersInOut = 0;
    std::vector<std::string> idsOfOrders;

    bool isTimeOut = false;
    /// The evaluation is on its way, or has been.
    bool isAllCustomerGone = false;
    /// The evaluation has been; an offer that is taken up reopens the shift.
    bool isGameCompleted = false;
    /// From a breach of the side target until the player has answered for it.
    bool isBreachPending = false;
    /// The second chance has been used.
    bool isSecondChanceAvail = false;
    /// The side target is lost for good.
    bool sideTargetStatus = false;
    /// Won, lost or left: nothing is evaluated or opened any more.
    bool hasEnded = false;

    /// How far the main target has come, and what it asks for.
    int progress() const;
    int target() const;
    /// "12-3" in a restaurant, with `separator` between level and job; "12" in the truck.
    virtual std::string levelName(const std::string& separator) const = 0;

    /// A customer has paid.
    virtual void getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery) = 0;
    /// A customer has left.
    void sendNextCustomer();
    /// Somebody got angry, or something was burnt or thrown away.
    void setSideTargetStatus(int sideTargetNumber);
    void timeEndOfLevel();

    // The offers, once they are paid for.
    void takeSecondChance();
    void takeExtraTime();
    void takeExtraCustomers();

    /// Marks the shift as over and sends nobody else. False when it already was.
    bool end();

    virtual void activePowerUp(int number) = 0;
    /// Refreshes the counts on the patience aids.
    virtual void updateCandies() = 0;
    virtual void giveFullTimeToAllCustomer() = 0;
    /// Everybody leaves without paying.
    virtual void sendAllCustomersBack() = 0;

    void changeScene(const std::string& sceneName);
    void clickOnAdButton();

    void onStart() override { playGame(); }
    /// The kitchen's machines start from what the shift has set up.
    int startOrder() const override { return -10; }
    static void describe(Schema<ShiftController>& schema);

protected:
    virtual void playGame() = 0;
    /// Copies the level and sets up the target bar and the clock or customer counter.
    void takeUpLevel(const LevelDefinition& level);

    /// Starts the opening schedule, in place of any that still runs.
    void startSendCustomers();
    virtual Routine startSendingCustomer() = 0;
    /// How many customers that schedule sends, which is also how many the offer of extra ones brings.
    virtual int customersAtOnce() const = 0;
    /// The send that follows a departure.
    virtual void commonThingsOnCustomerSend() { sendCutomer(); }
    void sendCutomer();
    /// Brings in a customer with `idsOfOrders`. False when there is nobody to send.
    virtual bool sendCustomerWithOrder() = 0;

    /// From the clock running out to the evaluation.
    virtual float secondsToClear() const = 0;
    virtual void levelCompleted();

    std::vector<std::vector<std::string>> levelDataList;

private:
    Routine waitForCustomerGone();
    Routine doGameComplete();
    Routine checkForEnd(float delay);
    void commonThingsOnGameComplete();
    void reopen();

    RoutineHandle schedule;
};

} // namespace marvoni
