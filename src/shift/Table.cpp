#include "shift/Table.h"

#include "core/AchievmentAndMissionHandler.h"
#include "core/GameConstants.h"
#include "core/GameEconomy.h"
#include "core/SoundManager.h"
#include "engine/Faults.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/effects/Animator.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Input.h"
#include "shift/boosts/PowerUp.h"
#include "shift/customers/CoolCandies.h"
#include "shift/customers/Customer.h"
#include "shift/customers/CustomerManager.h"
#include "shift/hud/Combo.h"
#include "shift/hud/TargetedScript.h"
#include "shift/kitchen/Dustbin.h"
#include "shift/kitchen/ItemManager.h"
#include "shift/kitchen/MakerManager.h"
#include "shift/kitchen/OrderImagesHandler.h"
#include "shift/kitchen/PlateManager.h"
#include "shift/kitchen/ReadyToServeItemHolderManager.h"
#include "shift/kitchen/StoveManager.h"
#include "shift/screens/UiMAnager.h"
#include "tutorial/Tutorial.h"
#include "tutorial/UnfinishedLead.h"

#include <algorithm>

namespace marvoni {
namespace {

constexpr float secondsToFirstCustomer = 3;
constexpr float secondsBetweenFirstCustomers[] = {5, 7, 9};
/// Longer than any dish takes between two of its hints, at any upgrade level.
constexpr float secondsWithoutHintBeforeLettingGo = 30;
constexpr float strandedCheckSeconds = 0.5f;

template <class Levels>
bool lists(const Levels& levels, int level) {
    return std::ranges::find(levels, level) != std::ranges::end(levels);
}

} // namespace

void Table::describe(Schema<Table>& schema) {
    schema.link("plateManager", &Table::plateManager)
        .link("stoveManager", &Table::stoveManager)
        .link("customerManager", &Table::customerManager)
        .link("itemManager", &Table::itemManager)
        .link("readyToServeItemHolderManager", &Table::readyToServeItemHolderManager)
        .link("makerManager", &Table::makerManager)
        .link("coolCandiesManager", &Table::coolCandiesManager)
        .link("dustbin", &Table::dustbin)
        .link("orderImagesHandler", &Table::orderImagesHandler)
        .link("combo", &Table::combo)
        .field("AnimationButton", &Table::AnimationButton)
        .field("unlockItemsbyLevel", &Table::unlockItemsbyLevel)
        .field("tutorialLevel", &Table::tutorialLevel)
        .field("unlockItemTutorialLevels", &Table::unlockItemTutorialLevels)
        .field("isEventTable", &Table::isEventTable)
        .state("subLevelNumber", &Table::subLevelNumber)
        .state("targetLKeys", &Table::targetLKeys)
        .state("unlockItemNumber", &Table::unlockItemNumber)
        .state("unlockItemCounter", &Table::unlockItemCounter)
        .state("isUnlockItemTutorial", &Table::isUnlockItemTutorial)
        .state("isFirstLevelTutorial", &Table::isFirstLevelTutorial)
        .state("isFourCustomersSent", &Table::isFourCustomersSent)
        .state("isLeadingBeginner", &Table::isLeadingBeginner)
        .state("doubleCoinsOn", &Table::doubleCoinsOn)
        .action("stopGame", &Table::stopGame)
        .action("resumeGame", &Table::resumeGame);
}

std::string Table::levelName(const std::string& separator) const {
    return std::to_string(levelNumber) + separator + std::to_string(subLevelNumber + 1);
}

void Table::playGame() {
    subLevelNumber = economy().subLevelNumber;
    targetLKeys = economy().targetKeys;
    isUnlockItemTutorial = lists(unlockItemTutorialLevels, economy().levelNumber);
    isFirstLevelTutorial = !isUnlockItemTutorial && economy().levelNumber == tutorialLevel && subLevelNumber == 0;
    // Before the target bar, whose side target may bring a hint.
    takeUpUnfinishedLead(economy().levelNumber);
    takeUpLevel(economy());
    sounds().playGamePlayMusic(gpNumber);
    orderImagesHandler->LoadOrderImages();
    unlockItems();
    customerManager->setTotalTimeOfCustomer(targetLCustomerTime);

    doOffClicksOfObjectsForTutorial();
    if (isUnlockItemTutorial || isFirstLevelTutorial)
        start(startTutorial());
    else
        startSendCustomers();

    if (saved().getInt(isRemoveAds) == 0) {
        AnimationButton->show();
        start(playAdAnimation());
    }
    uiManager->activeAnyPowerUpAvailable();
    UpgradeAllItems();
}

void Table::unlockItems() {
    unlockItemNumber = economy().unlockItemNumbers;
    for (const int number : unlockItemNumber) {
        if (number < 0 || number >= std::ssize(unlockItemsbyLevel)) {
            reportFault(this, "the level unlocks item " + std::to_string(number) + ", which this kitchen lacks");
            continue;
        }
        const auto item = unlockItemsbyLevel[number];
        saved().setInt(unlockItemsStatus + item->name(), 1);
        item->show();
    }
}

bool Table::switchesSlotsOff(int level) const {
    return (subLevelNumber == 0 && lists(levelNumberForTutorial, level)) || isUnlockItemTutorial;
}

// A restaurant's first level and a level that brings a new dish lead their beginner. The levels whose kitchen starts
// switched off are listed by number for both roads, and three of them are neither on the road where they fall (the
// event's 21 and 121, the main road's 76): they lead nothing, and leave their key to the level of the other road.
bool Table::leadsAtFirstPlay() const {
    return isUnlockItemTutorial || isFirstLevelTutorial;
}

// Each road has its own, so that a main level and an event level of one number are each led the first time. The main
// road's is the one that saves have always had; an event level used to write it too.
std::string Table::firstPlayKey(int level) const {
    return (isEventTable ? eventLevelFirstPlayStatus : tutorialLevel1Status) + level;
}

// An older save's event level has no key of its own, and is led once more unless a job of it was won: then its hints
// were shown, led or not, and a lead would find none left to show.
bool Table::wasLedBefore(int level) const {
    return saved().getInt(firstPlayKey(level)) != 0 || (isEventTable && levelsWon() >= level);
}

int Table::levelsWon() const {
    const std::string event = isEventTable ? saved().getString(selectedEventName, event1Name) : "";
    return std::max(0, saved().getInt(GameConstants::levelNumber + event));
}

// Leaving a guided shift is not finishing it: whatever a lead of this job that was left wrote is undone, and it is led
// again from its first hint.
void Table::takeUpUnfinishedLead(int level) {
    if (!leadsAtFirstPlay())
        return;
    const std::string record = UnfinishedLead::recordOf(economy().gpNumber, level);
    UnfinishedLead::undo(record);
    if (!wasLedBefore(level))
        UnfinishedLead::begin(*this, record);
}

void Table::doOffClicksOfObjectsForTutorial() {
    if (!leadsAtFirstPlay() || wasLedBefore(levelNumber))
        return;
    UnfinishedLead::write(firstPlayKey(levelNumber), 1);
    if (switchesSlotsOff(levelNumber))
        Tutorial::setSlotsTappable(false);
    leadBeginner();
}

void Table::leadBeginner() {
    isLeadingBeginner = true;
    Tutorial::leadBeginner(true);
    start(letGoWhenStranded());
}

Routine Table::letGoWhenStranded() {
    if (!Tutorial::instance)
        co_return;
    float secondsWithoutHint = 0;
    int hintsShown = Tutorial::instance->hintsShown;
    while (isLeadingBeginner && !hasEnded) {
        co_await wait(strandedCheckSeconds);
        // No way on is the hand hidden, or resting on a thing that was tapped and brought nothing further, or on a
        // thing that cannot take its tap, while a customer waits. A hint may point at a hidden template, where its copy
        // stands in for it.
        const Tutorial& tutorial = *Tutorial::instance;
        const bool isHintUp = Tutorial::isShowingHint() && tutorial.pointedAt;
        const bool hasWayOn = isHintUp && tutorial.awaitsAnswer && Input::handlerAt(tutorial.pointedAt->position());
        const bool isWaitedFor = std::ranges::any_of(customerManager->customerOnTableList,
                                                     [](const Ref<Customer>& customer) { return customer->isWaiting; });
        // A hint that came and was answered since the last look is a way on too, but one on a thing that cannot take
        // its tap, such as an empty holder, is none.
        const bool hasNewHint = std::exchange(hintsShown, tutorial.hintsShown) != tutorial.hintsShown;
        const bool hasMovedOn = hasWayOn || (hasNewHint && !tutorial.awaitsAnswer);
        secondsWithoutHint = !hasMovedOn && isWaitedFor ? secondsWithoutHint + strandedCheckSeconds : 0;
        if (secondsWithoutHint >= secondsWithoutHintBeforeLettingGo)
            break;
    }
    if (isLeadingBeginner && !hasEnded)
        letGo();
}

// A restaurant's first level keeps its customers coming one at a time, without a clock.
void Table::letGo() {
    logWarning("The guide lets go of level " + levelName("-") + ": it has shown no way on for " +
               std::to_string(int(secondsWithoutHintBeforeLettingGo)) + " s");
    isLeadingBeginner = false;
    UnfinishedLead::finish();
    Tutorial::leadBeginner(false);
    Tutorial::offTutorial();
    Tutorial::setSlotsTappable(true);
    if (!isFourCustomersSent && !isFirstLevelTutorial) {
        isUnlockItemTutorial = isFirstLevelTutorial = false;
        startSendCustomers();
    }
}

Routine Table::startTutorial() {
    co_await wait(secondsToFirstCustomer);
    commonThingsOnCustomerSend();
}

Routine Table::startSendingCustomer() {
    Tutorial::setSlotsTappable(true);
    // The guided customers are served.
    isLeadingBeginner = false;
    UnfinishedLead::finish();
    Tutorial::leadBeginner(false);
    co_await wait(secondsToFirstCustomer);
    isFourCustomersSent = true;
    uiManager->runClock();
    commonThingsOnCustomerSend();
    for (const float seconds : secondsBetweenFirstCustomers) {
        co_await wait(seconds);
        commonThingsOnCustomerSend();
    }
}

void Table::commonThingsOnCustomerSend() {
    // A first level leads every customer, and its lead is finished once the last one has been served and gone.
    if (customersInOut >= totalCustomersOfLevel)
        UnfinishedLead::finish();
    const auto firstOrders = levelDataList.empty() ? 0 : levelDataList.front().size();
    if (unlockItemCounter < int(std::min(unlockItemNumber.size(), firstOrders))) {
        ++unlockItemCounter;
        sendCutomer();
    } else if (!isFourCustomersSent && !isFirstLevelTutorial) {
        isUnlockItemTutorial = false;
        startSendCustomers();
    } else {
        sendCutomer();
    }
}

bool Table::sendCustomerWithOrder() {
    return customerManager->sendCustomerWithOrder(idsOfOrders, currentTask);
}

Routine Table::playAdAnimation() {
    while (!isGameCompleted) {
        co_await wait(10);
        AnimationButton->get<Animator>()->stop();
        co_await wait(5);
        AnimationButton->get<Animator>()->play();
    }
}

void Table::getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery) {
    currentCoins += doubleCoinsOn ? 2 * rewardOfItems : rewardOfItems;
    if (currentTask == MainTarget::dishes)
        serveDishes += dishesServed;
    if (currentTask == MainTarget::thumbsUp && !isAngery)
        ++thumbsUp;
    uiManager->showGemsAndCoins();
    uiManager->targetedScript->addToTarget(progress());
}

void Table::levelCompleted() {
    end();
    economy().add(SET_GET_TOTAL_COINS_OF_GAME, currentCoins + combo->comboCoins);
    uiManager.as<UiMAnager>()->completeLevelOrAskForRating();
}

int Table::getComboCoins() {
    achievements().add(CUSTOMER_SATISFACTION, combo->comboCoins);
    achievements().add(REWARDED_CHEF, combo->comboCoins);
    return combo->comboCoins;
}

void Table::clickedOnItemForServing(Ref<OrderServingScript> item) {
    customerManager->clickedOnItem(item);
}

void Table::serveReadyItems() {
    plateManager->serveReadyItems();
    readyToServeItemHolderManager->serveItemsInHolder();
}

void Table::UpgradeAllItems() {
    stoveManager->upgradeStoves();
    plateManager->upgradePlates();
    readyToServeItemHolderManager->upgradeHolders();
    makerManager->upgradeMakers();
    coolCandiesManager->upgradeCandies();
    itemManager->upgradeItems();
}

void Table::activePowerUp(int number) {
    switch (number) {
    case PowerUp::happyCustomers:
        return customerManager->activeHappyCustomerPowerUp();
    case PowerUp::noBurning:
        return stoveManager->noBurntPowerUp();
    case PowerUp::instantCooking:
        return activeInstantCookBoost();
    case PowerUp::doubleCoins:
        doubleCoinsOn = true;
        return;
    case PowerUp::autoServe:
        return autoServePowerUpisActive();
    }
}

void Table::activeInstantCookBoost() {
    stoveManager->activeInstantCooking();
    itemManager->instantCookPowerUp();
    itemManager->activeInstantCooking();
    makerManager->activeInstantMaking();
}

void Table::autoServePowerUpisActive() {
    plateManager->autoServePowerUpisActive();
    readyToServeItemHolderManager->autoServePowerUpisActive();
    makerManager->autoServePowerUpisActive();
    customerManager->autoServePowerUpisActive();
    serveReadyItems();
}

void Table::stopGame() {
    customerManager->stopGame();
    stoveManager->stopGame();
    makerManager->stopGame();
}

void Table::resumeGame() {
    customerManager->resumeGame();
    stoveManager->resumeGame();
    makerManager->resumeGame();
}

void Table::updateCandies() {
    coolCandiesManager->updateCandies();
}

void Table::giveFullTimeToAllCustomer() {
    customerManager->giveFullTimeToAllCustomer();
}

void Table::sendAllCustomersBack() {
    customerManager->resetCustomer();
}

} // namespace marvoni
