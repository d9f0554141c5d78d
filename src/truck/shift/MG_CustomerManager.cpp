/*
 * Takes customers from a pool, queues them and serves the one at the hatch. Arrival at place 0
 * opens the order box, `loadOrders` fills it and starts the countdown, and then either the last
 * dish or the end of patience leads to `collectReward` and `quitCustomer`, which moves the queue
 * up and asks the table for another. `customerOnTable` and its `isWaiting` are the shared state:
 * the first is set while the customer still walks, the second holds just while the order can be
 * served. `countdown` is the one timer, so it must be stopped before another starts.
 */
#include "truck/shift/MG_CustomerManager.h"

#include "core/GameEconomy.h"
#include "core/SoundManager.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "shift/customers/OrderBubble.h"
#include "truck/MG_ProductsGame.h"
#include "truck/shift/MG_Customer.h"
#include "truck/shift/MG_ItemManager.h"
#include "truck/shift/MG_Table.h"

#include <algorithm>

namespace marvoni {
namespace {

// Places in the scene's lists.
enum { exitPoint, parkingPoint };
enum { calmBar, angryBar };

} // namespace

void MG_CustomerManager::describe(Schema<MG_CustomerManager>& schema) {
    using Self = MG_CustomerManager;
    schema.link("table", &Self::table)
        .link("customerStayPosition", &Self::customerStayPosition)
        .link("customer", &Self::customer)
        .field("positionsOfCustomer", &Self::positionsOfCustomer)
        .field("orderBox", &Self::orderBox)
        .field("orders", &Self::orders)
        .field("itemItemsInTray", &Self::itemItemsInTray)
        .field("patienceBar", &Self::patienceBar)
        .field("patienceBars", &Self::patienceBars)
        .field("targetedImage", &Self::targetedImage)
        .field("coinsParticles", &Self::coinsParticles)
        .field("isGameStoped", &Self::isGameStoped)
        .state("customerOnTable", &Self::customerOnTable)
        .state("isAutoServeOn", &Self::isAutoServeOn);
}

void MG_CustomerManager::setTotalTimeOfCustomer(int targetLCustomerTime) {
    for (const auto& figure : customer)
        figure->setTimeOfCustomer(targetLCustomerTime);
}

bool MG_CustomerManager::sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int mainTarget) {
    // Both searches come before any change, so a false result leaves the queue as it was. The
    // places are listed front first, so the free one nearest the hatch is taken.
    const auto figure = std::ranges::find_if(customer, [](const auto& other) { return !other->isSent; });
    const auto place = std::ranges::find_if(customerStayPosition, [](const auto& other) { return !other->isOccupied; });
    if (figure == customer.end() || place == customerStayPosition.end())
        return false;
    (*figure)->setPosition(positionsOfCustomer.at(parkingPoint)->position());
    (*figure)->assignIdToCustomerWithTarget(orderIDs, mainTarget);
    // Must come before the rotation, after which `figure` points at somebody else: sending B from
    // A, B, C, D leaves A, C, D, B.
    sendToPlace(*figure, *place);
    // To the back of the pool, so that the same few faces do not keep coming round.
    std::rotate(figure, figure + 1, customer.end());
    return true;
}

void MG_CustomerManager::sendToPlace(Ref<MG_Customer> figure, Ref<MG_CustomerStayPosition> place) {
    if (place->positionNumber == 0)
        customerOnTable = figure;
    figure->walkTo(place, [this, figure] {
        // Those who stop further back arrive too, but open no box.
        if (figure == customerOnTable)
            start(openORderBox());
    });
}

void MG_CustomerManager::sendNextCustomersOnPositions() {
    // Runs from front to back, because each move frees the place behind: 1 goes to 0, then 2 can
    // go to 1 in the same pass. Adding to `i` instead of subtracting from the size keeps an empty
    // list from wrapping round.
    for (std::size_t i = 0; i + 1 < customerStayPosition.size(); ++i) {
        const auto behind = customerStayPosition[i + 1]->customerHoldingSpace.as<MG_Customer>();
        if (behind && !customerStayPosition[i]->isOccupied)
            sendToPlace(behind, customerStayPosition[i]);
    }
}

Routine MG_CustomerManager::openORderBox() {
    orderBox->fit(int(customerOnTable->orderID.size()));
    orderBox->show();
    co_await pulse(orderBox, 1.1f, 0.2f, 1, 0.2f);
    loadOrders();
}

void MG_CustomerManager::loadOrders() {
    const MG_ProductsGame& products = *MG_ProductsGame::instance;
    sounds().loadOrderSound();
    for (int i = 0; const auto& key : customerOnTable->orderID) {
        const auto icon = orders.at(i++);
        const std::string id = products.getIngridientsList(key).value_or("");
        icon->get<IngridientName>()->ingridientName = id;
        icon->setPictureAtNativeSize(products.getSprite(id));
        icon->show();
    }
    // Set before auto-serve, because `gotFood` collects only while the order counts as on show.
    customerOnTable->isWaiting = true;
    countdown = start(countPatienceDown());
    // Comes last, when the icons are filled and the countdown runs, so that a completed order
    // finds a timer to stop.
    if (isAutoServeOn)
        table->itemManager->serveReadyItems();
}

bool MG_CustomerManager::isOrderOnShow() const {
    return customerOnTable && customerOnTable->isWaiting;
}

Routine MG_CustomerManager::countPatienceDown() {
    const auto waiting = customerOnTable;
    const float full = waiting->timeOfCustomer;
    targetedImage->setActive(waiting->targetedNumber == MainTarget::thumbsUp);
    patienceBar->picture = patienceBars.at(calmBar);
    patienceBar->parent()->show();
    // The bar stays full and on show. This is tested only at the start, so a change during a
    // countdown needs a restart to take effect.
    if (waiting->noAngryMode || isGameStoped)
        co_return;

    // One step a second. With a patience of 5 the bar goes 1, 0.8, 0.6, 0.4; the customer turns
    // angry at 2, the first value not above 2.5, after three seconds, and the loop ends at 0 after
    // five. `turnAngry` is called again on each later step.
    for (float left = full;; left -= 1) {
        // The test also keeps a patience of 0 from being divided by itself.
        patienceBar->fillAmount = left > 0 ? left / full : 0;
        if (left <= full / 2) {
            waiting->turnAngry();
            patienceBar->picture = patienceBars.at(angryBar);
            targetedImage->hide();
        }
        if (left <= 0)
            break;
        co_await wait(1);
    }

    waiting->angrySound();
    table->setSideTargetStatus(economy().customerAngryStatusNumber);
    // A final breach has just sent everybody away.
    if (!isOrderOnShow())
        co_return;
    waiting->isTimeOut = true;
    // Even a customer who ran out of time pays for the dishes already served.
    collectReward();
}

void MG_CustomerManager::clickedOnItem(const MG_OrderServingScript& item) {
    // Without a customer, or when no order line matches the item, the tap changes nothing.
    const auto orderNumber = customerOnTable ? customerOnTable->claimOrder(item.idOfProduct) : std::nullopt;
    if (!orderNumber)
        return;
    sounds().itemThrowSound();
    customerOnTable->rewardOfItems += item.priceOfServingItem;
    // The count before the increase is the slot on the tray, so the first dish goes to 0.
    const auto onTray = itemItemsInTray.at(customerOnTable->dishesServed++);
    onTray->setPictureAtNativeSize(item.itemSelfSprite);
    onTray->show();
    start(gotFood(*orderNumber));
}

Routine MG_CustomerManager::gotFood(int orderNumber) {
    const auto mark = orders.at(orderNumber)->child(0);
    customerOnTable->happySound();
    mark->show();
    co_await pulse(mark, 1.2f, 0.2f, 1, 0.1f);
    // Tested after the pulse, since two quick dishes may both find the count complete. The first
    // to finish collects and ends `isWaiting`, which stops the second from paying again.
    if (isOrderOnShow() && customerOnTable->dishesServed == std::ssize(customerOnTable->orderID))
        collectReward();
}

void MG_CustomerManager::collectReward() {
    const auto paying = customerOnTable;
    // Ends serving at once, though the customer stays until the box has closed.
    paying->isWaiting = false;
    coinsParticles->hide();
    coinsParticles->setActive(paying->rewardOfItems > 0);
    sounds().coinsAddSound();
    table->getAndSetTargetesThing(paying->rewardOfItems, paying->dishesServed, paying->isAngery);
    start(quitCustomer());
}

Tween MG_CustomerManager::closeOrderBox() {
    // Stopped before the bar is reset below, or the countdown could overwrite it.
    stopTimer();
    for (const auto& icon : orders) {
        icon->child(0)->hide();
        icon->hide();
    }
    targetedImage->hide();
    patienceBar->parent()->hide();
    patienceBar->fillAmount = 1;
    killAnimations(orderBox);
    return pulse(orderBox, 1, 0.2f, 0.3f, 0.2f);
}

void MG_CustomerManager::clearHatch() {
    orderBox->hide();
    for (const auto& served : itemItemsInTray)
        served->hide();
}

Routine MG_CustomerManager::quitCustomer() {
    co_await closeOrderBox();
    clearHatch();
    // Emptied before the queue moves up, because `sendNextCustomersOnPositions` puts the next
    // customer here.
    const auto leaving = std::exchange(customerOnTable, nullptr);
    // The exit time is read from the place while the customer still holds it; the call then gives
    // it up, which lets the next one step forward.
    leaving->goBackCustomer(positionsOfCustomer.at(exitPoint)->position(),
                            leaving->customerStayPosition->timeToOutPosition);
    sendNextCustomersOnPositions();
    // Asked for last, when moving up has freed a place at the back.
    table->sendNextCustomer();
}

void MG_CustomerManager::resetCustomers() {
    // Stopped first, or a routine in mid-wait would go on with a customer who is no longer at the
    // hatch.
    stopRoutines();
    customerOnTable = nullptr;
    closeOrderBox().then([this] { clearHatch(); });
    // Those without a place are in the pool or already walking out, and are left alone.
    for (const auto& figure : customer)
        if (figure->customerStayPosition)
            figure->goBackCustomer(positionsOfCustomer.at(exitPoint)->position(), 1);
}

bool MG_CustomerManager::isAnyCustomerWaiting() const {
    return saved().getInt(noAngryCustomer) == 0 && isOrderOnShow() && !customerOnTable->noAngryMode &&
           !isCupCakeInFlight;
}

void MG_CustomerManager::giveCupCakeToCustomer(Ref<Object> cupCake) {
    sounds().sparckleSound();
    // The cupcake is paid for, so it cannot come too late.
    stopTimer();
    isCupCakeInFlight = true;
    moveTo(cupCake, patienceBar->position(), 0.2f).then([this, cupCake] {
        isCupCakeInFlight = false;
        // Goes through the check there, since the order may have been completed during the flight.
        refreshCustomer();
        cupCake->destroy();
    });
}

void MG_CustomerManager::refreshCustomer() {
    if (!isOrderOnShow())
        return;
    // Two countdowns would drain the same bar.
    stopTimer();
    countdown = start(refill());
}

void MG_CustomerManager::stopTimer() {
    countdown.stop();
    killAnimations(patienceBar);
}

Routine MG_CustomerManager::refill() {
    co_await fillTo(patienceBar, 1, 0.2f);
    customerOnTable->isAngery = false;
    customerOnTable->playClip(customerOnTable->idleAnimation);
    // Awaited instead of started apart, so `countdown` still stands for the whole chain and
    // `stopTimer` can end it.
    co_await countPatienceDown();
}

void MG_CustomerManager::activeHappyCustomerPowerUp() {
    // Marks the whole pool, so that later arrivals are covered too. The refresh then restarts the
    // running countdown, which sees the flag and returns.
    for (const auto& figure : customer)
        figure->noAngryMode = true;
    refreshCustomer();
}

} // namespace marvoni
