/*
 * Runs a shift in the truck: it takes up the chosen level, sets the scene, sends the first
 * customers and keeps the score. The customer manager reports each customer who pays through
 * `getAndSetTargetesThing`, which updates the counters and then the target on show. Boosts and the
 * shift's commands are passed on to the queue and the counter.
 */
#include "truck/shift/MG_Table.h"

#include "core/SoundManager.h"
#include "engine/objects/Schema.h"
#include "shift/boosts/PowerUp.h"
#include "shift/customers/CoolCandies.h"
#include "shift/hud/TargetedScript.h"
#include "shift/screens/ShiftScreen.h"
#include "truck/MG_GameEconomy.h"
#include "truck/shift/MG_CustomerManager.h"
#include "truck/shift/MG_ItemManager.h"

namespace marvoni {
namespace {

constexpr int borrowedTune = 3;

} // namespace

void MG_Table::describe(Schema<MG_Table>& schema) {
    schema.link("customerManager", &MG_Table::customerManager)
        .link("itemManager", &MG_Table::itemManager)
        .link("coolCandiesManager", &MG_Table::coolCandiesManager)
        .field("bg", &MG_Table::bg)
        .field("bgIndexes", &MG_Table::bgIndexes)
        .state("thumbsDown", &MG_Table::thumbsDown);
}

std::string MG_Table::levelName(const std::string&) const {
    return std::to_string(levelNumber);
}

void MG_Table::playGame() {
    // Has to come first, because the background, the patience and the shelves below depend on the
    // level.
    takeUpLevel(*MG_GameEconomy::instance);
    bg->setLocalPosition({float(bgIndexes.at(levelNumber)), bg->localPosition().y});
    sounds().playGamePlayMusic(borrowedTune);
    // Set before any customer is sent, so the first ones already have this level's patience.
    customerManager->setTotalTimeOfCustomer(targetLCustomerTime);
    startSendCustomers();
    itemManager->unlockItems(gpNumber);
    uiManager->activeAnyPowerUpAvailable();
    updateCandies();
    // Left until the shelves are shown and the view has its width.
    itemManager->setScrollRectToOne();
}

Routine MG_Table::startSendingCustomer() {
    co_await wait(3);
    // The clock starts with the first customer, so the opening three seconds cost no time.
    uiManager->runClock();
    sendCutomer();
    // Counts from 1 because one has just been sent: with three at once, they set off after 3, 4
    // and 5 seconds.
    for (int sent = 1; sent < customersAtOnce(); ++sent) {
        co_await wait(1);
        sendCutomer();
    }
}

bool MG_Table::sendCustomerWithOrder() {
    return customerManager->sendCustomerWithOrder(idsOfOrders, currentTask);
}

void MG_Table::getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery) {
    currentCoins += rewardOfItems;
    // One thumb for each customer, however many dishes they had. An angry one still adds coins and
    // dishes.
    ++(isAngery ? thumbsDown : thumbsUp);
    if (currentTask == MainTarget::dishes)
        serveDishes += dishesServed;
    uiManager->showGemsAndCoins();
    // Comes after the counters, so that `progress` includes this customer.
    uiManager->targetedScript->addToTarget(progress());
}

void MG_Table::activePowerUp(int number) {
    if (number == PowerUp::happyCustomers)
        customerManager->activeHappyCustomerPowerUp();
    if (number == PowerUp::autoServe) {
        // The flag serves customers whose orders open later, and the call below the one whose
        // order is already on show.
        customerManager->isAutoServeOn = true;
        itemManager->serveReadyItems();
    }
}

void MG_Table::updateCandies() {
    coolCandiesManager->updateCandies();
}

void MG_Table::giveFullTimeToAllCustomer() {
    customerManager->refreshCustomer();
}

void MG_Table::sendAllCustomersBack() {
    customerManager->resetCustomers();
}

} // namespace marvoni
