// The controller of a restaurant's shift. It sets the kitchen up for the level, sends the customers (singly while the
// tutorial guides), starts the power-ups, and is where the kitchen's managers find each other.
#pragma once

#include "shift/ShiftController.h"

namespace marvoni {

class Combo;
class CoolCandiesManager;
class CustomerManager;
class Dustbin;
class ItemManager;
class MakerManager;
class OrderImagesHandler;
class OrderServingScript;
class PlateManager;
class ReadyToServeItemHolderManager;
class StoveManager;

class Table : public ShiftController {
public:
    Ref<PlateManager> plateManager;
    Ref<StoveManager> stoveManager;
    Ref<CustomerManager> customerManager;
    Ref<ItemManager> itemManager;
    Ref<ReadyToServeItemHolderManager> readyToServeItemHolderManager;
    Ref<MakerManager> makerManager;
    Ref<CoolCandiesManager> coolCandiesManager;
    Ref<Dustbin> dustbin;
    Ref<OrderImagesHandler> orderImagesHandler;
    Ref<Combo> combo;
    /// The advertising button.
    Ref<Object> AnimationButton;

    /// What the numbers in a level's "Unlock Items" stand for.
    std::vector<Ref<Object>> unlockItemsbyLevel;
    /// The restaurant's first level, whose first job is guided.
    int tutorialLevel = 0;
    /// The levels that guide the player through a new dish.
    std::vector<int> unlockItemTutorialLevels;
    bool isEventTable = false;

    /// The job, from 0.
    int subLevelNumber = 0;
    int targetLKeys = 0;
    std::vector<int> unlockItemNumber;
    /// Customers sent singly to introduce the unlocked items.
    int unlockItemCounter = 0;
    bool isUnlockItemTutorial = false;
    bool isFirstLevelTutorial = false;
    /// The regular schedule has begun.
    bool isFourCustomersSent = false;
    /// The hand leads a beginner through the guided customers' dishes, which meanwhile never burn.
    bool isLeadingBeginner = false;
    bool doubleCoinsOn = false;

    /// The highest level of this restaurant's road of which a job was won.
    int levelsWon() const;
    /// Whether customers wait for ever and their orders go to the tutorial.
    bool isGuided() const { return levelNumber == tutorialLevel || isUnlockItemTutorial; }

    void clickedOnItemForServing(Ref<OrderServingScript> item);
    /// Offers everything that is ready to the waiting customers.
    virtual void serveReadyItems();
    virtual void UpgradeAllItems();
    virtual void autoServePowerUpisActive();
    void stopGame();
    void resumeGame();
    /// The shift's combo coins; asking also credits them to the achievements.
    int getComboCoins();

    std::string levelName(const std::string& separator) const override;
    void getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery) override;
    void activePowerUp(int number) override;
    void updateCandies() override;
    void giveFullTimeToAllCustomer() override;
    void sendAllCustomersBack() override;

    static void describe(Schema<Table>& schema);

protected:
    void playGame() override;

private:
    void unlockItems();
    /// Whether the job switches the kitchen's taps off the first time it is played, to lead its beginner.
    bool switchesSlotsOff(int level) const;
    bool leadsAtFirstPlay() const;
    /// The saved key that reads 1 once the level has led its beginner.
    std::string firstPlayKey(int level) const;
    bool wasLedBefore(int level) const;
    void takeUpUnfinishedLead(int level);
    void doOffClicksOfObjectsForTutorial();
    void activeInstantCookBoost();
    Routine startTutorial();
    void leadBeginner();
    /// Should the guide show no way on for long while a customer waits, it lets go rather than hold the shift for ever.
    Routine letGoWhenStranded();
    void letGo();
    Routine playAdAnimation();

    Routine startSendingCustomer() override;
    int customersAtOnce() const override { return 4; }
    void commonThingsOnCustomerSend() override;
    bool sendCustomerWithOrder() override;
    float secondsToClear() const override { return 5; }
    void levelCompleted() override;
};

} // namespace marvoni
