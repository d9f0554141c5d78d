/*
 * Drives the seated customers through one shared list: sending adds a figure to it, a tapped item
 * searches it for a taker, and the patience aids pick their targets from it. A tap claims the dish
 * at once and starts its flight, and only a landing in time reaches the customer and the combo.
 * Two routine handles tell whether a candy or a cupcake is still at work, which keeps further aids
 * from finding anybody.
 */
#include "shift/customers/CustomerManager.h"

#include "core/AchievmentAndMissionHandler.h"
#include "core/SoundManager.h"
#include "core/keys/SavedState.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "shift/Table.h"
#include "shift/customers/Customer.h"
#include "shift/customers/CustomerStayPosition.h"
#include "shift/hud/Combo.h"
#include "shift/kitchen/OrderServingScript.h"

#include <algorithm>

namespace marvoni {
namespace {

constexpr float candySeconds = 30;
constexpr float secondsToEatCupCake = 0.35f;
constexpr int longestComboAnnounced = 5;

// Takes the list by value, so striking out the taken entries leaves the caller's pool whole. Null
// when nobody is left.
template <class T>
Ref<T> pickUnless(std::vector<Ref<T>> candidates, bool (*isTaken)(const Ref<T>&)) {
    std::erase_if(candidates, isTaken);
    return candidates.empty() ? nullptr : candidates[randomInt(0, int(candidates.size()))];
}

} // namespace

void CustomerManager::describe(Schema<CustomerManager>& schema) {
    schema.link("table", &CustomerManager::table)
        .field("candyParticles", &CustomerManager::candyParticles)
        .link("customerStayPosition", &CustomerManager::customerStayPosition)
        .link("customer", &CustomerManager::customer)
        .state("customerOnTableList", &CustomerManager::customerOnTableList)
        .state("isCandyEffectRemaining", &CustomerManager::isCandyEffectRemaining)
        .state("isGameStoped", &CustomerManager::isGameStoped);
}

// Sets the full patience from which later visits start; a countdown already running keeps its
// remaining time.
void CustomerManager::setTotalTimeOfCustomer(int targetLCustomerTime) {
    for (const auto& figure : customer)
        figure->setTimeOfCustomer(targetLCustomerTime);
}

bool CustomerManager::sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int mainTarget) {
    const auto figure = pickUnless<Customer>(customer, [](const auto& other) { return other->isSent; });
    const auto seat =
        pickUnless<CustomerStayPosition>(customerStayPosition, [](const auto& other) { return other->isOccupied; });
    // Both picks come before any change, so a refusal leaves no seat taken and no figure listed.
    if (!figure || !seat)
        return false;
    seat->giveTo(figure);
    figure->customerStayPosition = seat;
    customerOnTableList.push_back(figure);
    figure->sendCustomerWithOrder(orderIDs, mainTarget);
    return true;
}

void CustomerManager::clickedOnItem(Ref<OrderServingScript> item) {
    // Goes in seating order and stops at the first claim, so one item serves one entry even if
    // several customers want that dish.
    for (const auto& seated : customerOnTableList) {
        // The claim is made before the flight starts, so a second tap during it cannot be matched
        // to the same entry.
        if (const auto orderNumber = seated->claimOrder(item->idOfProduct)) {
            sounds().itemThrowSound();
            item->leaveForCustomer();
            start(serveItem(seated, *orderNumber, item));
            return;
        }
    }
    // Reached only when nobody on the list has an open entry for this dish.
    item->increaseDoubleTapCounter();
}

Routine CustomerManager::serveItem(Ref<Customer> served, int orderNumber, Ref<OrderServingScript> item) {
    // Remembered before the first wait, because the figure may leave and return as another
    // customer while the dish is in the air.
    const int visit = served->visit;
    scaleTo(item, 0.3f, 0.2f);
    co_await moveTo(item, served->orders.at(orderNumber)->position(), 0.4f);

    // Read before onServingAction gets hold of the item.
    const int price = item->priceOfServingItem;
    const bool isDrink = item->isDrink;
    const bool isInTime = served->visit == visit;
    int comboCounter = 0;
    if (isInTime) {
        sounds().orderServeSound();
        sounds().itemRecieveSound();
        served->receive(orderNumber, price);
        // Stays 0 for a late dish and for the first of a chain, so neither is announced; the third
        // in a chain yields 2.
        comboCounter = table->combo->doComboOn(price);
    }
    // Done for a late dish too: the item is used up although nobody receives it.
    item->isServed = true;
    item->onServingAction();
    if (isInTime && isDrink)
        achievements().add(HOT_SUMMER_COLD_WINTER, 1);
    if (comboCounter >= 1 && comboCounter <= longestComboAnnounced)
        served->showComboText(comboCounter, orderNumber);
}

void CustomerManager::removecustomerFromList(Ref<Customer> leaving) {
    std::erase(customerOnTableList, leaving);
}

void CustomerManager::resetCustomer() {
    customerOnTableList.clear();
    // Goes through the whole pool, so figures no longer on the list are reset as well.
    for (const auto& figure : customer)
        figure->resetCustomer();
}

// Answers a copy, so callers can loop over it while the list itself changes.
std::vector<Ref<Customer>> CustomerManager::waitingCustomers() const {
    auto waiting = customerOnTableList;
    std::erase_if(waiting, [](const auto& seated) { return !seated->isWaiting; });
    return waiting;
}

std::vector<Ref<Customer>> CustomerManager::customersLosingPatience() const {
    // The candy's routine counts from the start of its flight, so for about 31 seconds nobody here
    // is reported as losing patience.
    if (saved().getInt(noAngryCustomer) != 0 || candyAtWork.isRunning())
        return {};
    auto waiting = waitingCustomers();
    std::erase_if(waiting, [](const auto& seated) { return seated->noAngryMode; });
    return waiting;
}

bool CustomerManager::isAnyCustomerWaiting() const {
    return !customersLosingPatience().empty();
}

Ref<Customer> CustomerManager::whichCustomerIsWaiting() const {
    if (cupCakeInFlight.isRunning())
        return nullptr;
    Ref<Customer> neediest;
    // Least time left wins, and on a tie the one seated later: with 12, 8 and 8 seconds the third
    // is chosen.
    for (const auto& waiting : customersLosingPatience())
        if (!neediest || waiting->timeOfCustomer <= neediest->timeOfCustomer)
            neediest = waiting;
    return neediest;
}

void CustomerManager::giveCandyToCustomers(Ref<Object> candy) {
    sounds().sparckleSound();
    candyAtWork = start(candyEffect(candy));
}

Routine CustomerManager::candyEffect(Ref<Object> candy) {
    const auto taken = std::ranges::find_if(customerStayPosition, [](const auto& seat) { return seat->isOccupied; });
    // With every seat free the candy flies to the second one, so the scene needs at least two
    // seats.
    const Vec2 goal = (taken != customerStayPosition.end() ? *taken : customerStayPosition.at(1))->position();
    co_await moveTo(candy, goal, 1);
    candy->destroy();
    candyParticles->show();
    isCandyEffectRemaining = true;
    // Looked up after the flight, so somebody who began waiting during it benefits as well.
    for (const auto& waiting : waitingCustomers())
        waiting->candiesEffect();

    co_await wait(candySeconds);
    isCandyEffectRemaining = false;
    candyParticles->hide();
    // Asked afresh, since others may have left or begun waiting during the 30 seconds.
    for (const auto& waiting : waitingCustomers())
        waiting->startTimerCountingOfCustomer();
}

void CustomerManager::giveCupCakeToCustomer(Ref<Object> cupCake, Ref<Customer> waiting) {
    sounds().sparckleSound();
    waiting->giveCupCakeToCustomer(cupCake);
    // The timer does nothing when it ends; its handle merely marks the cupcake as under way for
    // 0.35 seconds.
    cupCakeInFlight = after(secondsToEatCupCake, [] {});
}

void CustomerManager::giveFullTimeToAllCustomer() {
    for (const auto& waiting : waitingCustomers())
        waiting->refreshCustomer();
}

void CustomerManager::activeHappyCustomerPowerUp() {
    // Set on the whole pool, not just on those seated, so figures sent later have it too; Figure's
    // own reset does not clear it.
    for (const auto& figure : customer)
        figure->noAngryMode = true;
    giveFullTimeToAllCustomer();
}

void CustomerManager::autoServePowerUpisActive() {
    for (const auto& figure : customer)
        figure->isAutoServeOn = true;
}

void CustomerManager::stopGame() {
    isGameStoped = true;
    for (const auto& waiting : waitingCustomers())
        waiting->stopTimer();
}

// The counterpart of stopGame, but it looks up who is waiting anew rather than remembering who was
// stopped.
void CustomerManager::resumeGame() {
    isGameStoped = false;
    for (const auto& waiting : waitingCustomers())
        waiting->startTimerCountingOfCustomer();
}

} // namespace marvoni
