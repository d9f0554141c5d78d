/*
 * Takes a customer through a visit: walking in, ordering, losing patience, being served, paying
 * and leaving. The stages are routines that hand over to one another, with isWaiting and isPaying
 * telling the rest of the code which stage is reached. Both a full order and an exhausted patience
 * end in collectReward, and departures go through quitCustomer, which cancels what still runs and
 * frees the seat. The object is used again for later visits, so positions, bubbles and bar have to
 * be put back.
 */
#include "shift/customers/Customer.h"

#include "catalogue/ProductsGame.h"
#include "core/AchievmentAndMissionHandler.h"
#include "core/GameEconomy.h"
#include "core/SoundManager.h"
#include "engine/effects/Animator.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shift/Table.h"
#include "shift/customers/CustomerManager.h"
#include "shift/customers/CustomerStayPosition.h"
#include "shift/customers/OrderBubble.h"
#include "tutorial/Tutorial.h"

#include <algorithm>
#include <cmath>

namespace marvoni {
namespace {

// Places in the scene's lists.
enum { exitPoint, waitingPoint };
enum { iconHome, targetBar, iconRise };
enum { textAloft, textHome };
enum { calmBar, angryBar };

void hideChildren(Ref<Object> bubble) {
    for (const auto& icon : bubble->children())
        icon->hide();
}

} // namespace

void Customer::describe(Schema<Customer>& schema) {
    schema.link("customerManager", &Customer::customerManager)
        .field("orderBox", &Customer::orderBox)
        .field("orders", &Customer::orders)
        .field("ordersPositions", &Customer::ordersPositions)
        .field("tick", &Customer::tick)
        .field("positionsOfCustomer", &Customer::positionsOfCustomer)
        .field("isOnRight", &Customer::isOnRight)
        .field("patienceBar", &Customer::patienceBar)
        .field("patienceBars", &Customer::patienceBars)
        .field("targetedImage", &Customer::targetedImage)
        .field("imagesOfTarget", &Customer::imagesOfTarget)
        .field("positionsOfMoveTargetImages", &Customer::positionsOfMoveTargetImages)
        .field("coinsText", &Customer::coinsText)
        .field("coinsCollectText", &Customer::coinsCollectText)
        .field("textPositions", &Customer::textPositions)
        .field("coinsParticles", &Customer::coinsParticles)
        .state("customerStayPosition", &Customer::customerStayPosition)
        .state("isAutoServeOn", &Customer::isAutoServeOn)
        .state("isPaying", &Customer::isPaying);
}

void Customer::resetThing() {
    Figure::resetThing();
    isPaying = false;
    // tickOff slides bubbles about, so they return to their places before the next order. There
    // must be a position for each bubble.
    for (std::size_t i = 0; i < orders.size(); ++i)
        orders[i]->setLocalPosition(ordersPositions.at(i)->localPosition());
    patienceBar->picture = patienceBars.at(calmBar);
}

// The seat must be assigned before this call, since walkIn reads both its goal and its walking
// time from it.
void Customer::sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int targetedObjectNumber) {
    setPosition(positionsOfCustomer.at(waitingPoint)->position());
    beginVisit(orderIDs, targetedObjectNumber);
    targetedImage->setPictureAtNativeSize(imagesOfTarget.at(targetedNumber));
    targetedImage->setPosition(positionsOfMoveTargetImages.at(iconHome)->position());
    // A thumbs-up shows from the beginning because it can be lost through anger; other targets
    // appear only with the reward.
    targetedImage->setActive(targetedNumber == MainTarget::thumbsUp);
    start(walkIn());
}

void Customer::turnForWalking(bool isWalking) {
    // Only the body turns round, not the words above it; and walkers pass behind those who are seated.
    skeltonAnimation->setScale(Vec2{isWalking && isOnRight ? -1.f : 1.f, 1});
    isWalking ? moveToBack() : moveToFront();
    playClip(isWalking ? walkAnimation : idleAnimation);
}

Routine Customer::walkIn() {
    turnForWalking(true);
    co_await moveTo(this, customerStayPosition->position(), customerStayPosition->timeToReachPosition);
    turnForWalking(false);
    orderBox->fit(int(orderID.size()));
    orderBox->show();
    co_await pulse(orderBox, 1, 0.2f, 0.9f, 0.2f);
    loadOrders();
}

void Customer::loadOrders() {
    const Table& table = *customerManager->table;
    sounds().loadOrderSound();
    for (std::size_t i = 0; i < orderID.size(); ++i) {
        const auto* ingredients = catalogue().getIngridientsList(orderID[i], table.gpNumber);
        if (!ingredients)
            throw Fault("a customer orders " + orderID[i] + ", which is not on the menu");
        orders.at(i)->show();
        // Ingredients fill the bubble's children from the front. The last child is the tick mark
        // that tickOff uses, so a dish needs fewer ingredients than the bubble has children.
        for (int j = 0; const auto& key : *ingredients) {
            const auto icon = orders[i]->child(j++);
            icon->get<IngridientName>()->ingridientName = key;
            icon->image()->setPictureAtNativeSize(catalogue().getSprite(key, table.gpNumber));
            icon->show();
        }
        if (table.isGuided()) {
            // Has to be set before the timer starts below, which then ends at once and leaves the
            // patience full.
            noAngryMode = true;
            Tutorial::sendIDForTutorial(orderID[i]);
        }
    }
    // Set once the bubbles are filled but before the timer starts, because starting it may serve
    // ready dishes straight away.
    isWaiting = true;
    startTimerCountingOfCustomer();
}

void Customer::startTimerCountingOfCustomer() {
    // Stopping the old countdown first keeps two from running side by side, which would drain
    // patience twice as fast.
    patience.stop();
    patience = start(startTimerOfCustomer());
    if (isAutoServeOn)
        customerManager->table->serveReadyItems();
}

void Customer::stopTimer() {
    patience.stop();
    // A refill may still be animating the bar, and would go on moving it after the countdown has
    // stopped.
    killAnimations(patienceBar);
}

Routine Customer::startTimerOfCustomer() {
    // Full is whatever time is left at the start, so a caller that wants a complete refill sets
    // timeOfCustomer beforehand. A countdown started with 20 seconds shows a full bar and turns
    // angry at 10.
    const float full = timeOfCustomer;
    patienceBar->picture = patienceBars.at(calmBar);
    patienceBar->parent()->show();
    playClip(idleAnimation);
    if (noAngryMode || customerManager->isCandyEffectRemaining || customerManager->isGameStoped)
        co_return;

    // One pass a second. From 40 seconds, the idle clip is replayed at 30, anger begins at 20, and
    // at 0 the loop ends after the empty bar has been drawn.
    for (;; timeOfCustomer -= 1) {
        patienceBar->fillAmount = timeOfCustomer > 0 ? timeOfCustomer / full : 0;
        if (timeOfCustomer <= full / 2) {
            turnAngry();
            patienceBar->picture = patienceBars.at(angryBar);
            targetedImage->hide();
        } else if (std::fmod(timeOfCustomer, 15.f) == 0) {
            playClip(idleAnimation);
        }
        if (timeOfCustomer <= 0)
            break;
        co_await wait(1);
    }

    achievements().add(BEING_LAZY, 1);
    angrySound();
    customerManager->table->setSideTargetStatus(economy().customerAngryStatusNumber);
    // A final breach has just sent everybody away.
    if (!isWaiting)
        co_return;
    isTimeOut = true;
    // Dishes served before the time ran out are still paid for.
    collectReward();
}

void Customer::receive(int orderNumber, int price) {
    // The totals are raised before the tick starts, since the tick of the last dish leads to the
    // payment that reads them.
    rewardOfItems += price;
    ++dishesServed;
    gotFood(orderNumber);
}

void Customer::gotFood(int orderNumber) {
    happySound();
    start(tickOff(orderNumber));
}

Routine Customer::tickOff(int orderNumber) {
    const auto bubble = orders.at(orderNumber);
    const auto mark = bubble->lastChild();
    hideChildren(bubble);
    mark->image()->setPictureAtNativeSize(tick);
    mark->show();
    co_await pulse(mark, 1.2f, 0.2f, 1, 0.1f);
    mark->hide();
    bubble->hide();

    const auto firstOpen = std::ranges::find_if(orders, [](Ref<Object> other) { return other->isActive(); });
    if (firstOpen != orders.end()) {
        // Slides the first open bubble to the middle place. Of three, serving the middle one
        // brings the first into its place, while serving the last moves nothing.
        if (bubble != orders.back())
            moveLocallyTo(*firstOpen, orders.at(1)->localPosition(), 0.3f);
    } else if (!isPaying) {
        for (const auto& achievement : {GOOD_DAY, CUSTOMER_BONUS, FAMOUS_RESTAURANT_IN_TOWN, POPULAR_RESTAURANT})
            achievements().add(achievement, 1);
        collectReward();
    }
}

void Customer::showComboText(int comboNumber, int orderNumber) {
    const auto label = coinsText->object();
    coinsText->text = "+" + std::to_string(comboNumber) + "DISH \n COMBO";
    killAnimations(label);
    label->setPosition(orders.at(orderNumber)->position());
    label->show();
    pulse(label, 1.7f, 0.4f, 1.2f, 1).then([label] { label->hide(); });
}

void Customer::collectReward() {
    // tickOff and eat check this flag after their waits, to leave a paying customer alone.
    isPaying = true;
    patience.stop();
    customerManager->removecustomerFromList(this);
    sounds().coinsAddSound();
    coinsParticles->setActive(targetedNumber == MainTarget::coins && rewardOfItems > 0);

    // Decides only what is shown. An angry customer with a thumbs-up target, or one who got no
    // dish, leaves without icon and amount, yet pay still reports to the table.
    const bool counts = rewardOfItems > 0 && dishesServed > 0 && !(targetedNumber == MainTarget::thumbsUp && isAngery);
    targetedImage->setActive(counts);
    const auto label = coinsCollectText->object();
    coinsCollectText->text = "+" + std::to_string(rewardOfItems);
    label->setLocalPosition(textPositions.at(textHome)->localPosition());
    label->setActive(counts);
    moveLocallyTo(label, textPositions.at(textAloft)->localPosition(), 1).then([label] { label->hide(); });
    start(pay());
}

Routine Customer::pay() {
    const auto icon = targetedImage->object();
    co_await moveTo(icon, positionsOfMoveTargetImages.at(iconRise)->position(), 0.2f);
    co_await moveTo(icon, positionsOfMoveTargetImages.at(targetBar)->position(), 0.4f);
    // The table hears of the reward only after both flights, 0.6 seconds in all; a reset before
    // that drops it.
    customerManager->table->getAndSetTargetesThing(rewardOfItems, dishesServed, isAngery);
    quitCustomer();
}

void Customer::resetCustomer() {
    // Without a seat they are out of sight, or already on their way.
    if (!customerStayPosition)
        return;
    resetThing();
    coinsCollectText->hide();
    quitCustomer();
}

// Stopping the routines is not enough, because the animations they started are tied to the objects
// and would move them into the next visit.
void Customer::cancelSteps() {
    stopRoutines();
    killAnimations(this);
    killAnimations(orderBox);
    killAnimations(targetedImage->object());
    killAnimations(patienceBar);
    for (const auto& bubble : orders)
        killAnimations(bubble);
}

void Customer::quitCustomer() {
    // Must precede the closing pulse and walkOut below, which it would otherwise cancel too.
    cancelSteps();
    ++visit;
    isWaiting = false;
    orderID.clear();
    for (const auto& bubble : orders) {
        hideChildren(bubble);
        bubble->hide();
    }
    coinsText->hide();
    targetedImage->hide();
    patienceBar->parent()->hide();
    patienceBar->fillAmount = 1;
    pulse(orderBox, 1, 0.2f, 0.3f, 0.2f).then([this] { orderBox->hide(); });

    // Clearing the seat first marks the customer as leaving, so resetCustomer will not send them
    // off again. The seat is given up before the next customer is called, who may need it. Calling
    // this without a seat would dereference null.
    const auto seat = std::exchange(customerStayPosition, nullptr);
    seat->giveTo(nullptr);
    start(walkOut(seat->timeToOutPosition));
    customerManager->table->sendNextCustomer();
}

Routine Customer::walkOut(float seconds) {
    turnForWalking(true);
    co_await moveTo(this, positionsOfCustomer.at(exitPoint)->position(), seconds).ease(Ease::inQuad);
    isSent = false;
    coinsParticles->hide();
    hide();
}

// Leaves the countdown stopped. It resumes, from the full time set here, when
// startTimerCountingOfCustomer is called again.
void Customer::candiesEffect() {
    stopTimer();
    timeOfCustomer = float(totalTime);
    fillTo(patienceBar, 1, 0.2f);
    patienceBar->picture = patienceBars.at(calmBar);
}

void Customer::giveCupCakeToCustomer(Ref<Object> cupCake) {
    sounds().sparckleSound();
    // The cupcake is paid for, so it cannot come too late.
    stopTimer();
    // Runs on the manager, so that this customer's departure, which stops their own routines, does
    // not leave the cupcake hanging in the air.
    customerManager->startChain(eat(cupCake));
}

Routine Customer::eat(Ref<Object> cupCake) {
    // If the customer leaves during the flight, visit goes from, say, 3 to 4 and the refill is
    // skipped, even if a new visit has begun. The cupcake still finishes its flight and is
    // destroyed.
    const int servedVisit = visit;
    co_await moveTo(cupCake, textPositions.at(textHome)->position(), 0.1f);
    if (visit == servedVisit && !isPaying)
        refreshCustomer();
    co_await scaleTo(cupCake, 0.7f, 0.7f);
    co_await moveTo(cupCake, textPositions.at(textAloft)->position(), 0.4f);
    co_await scaleTo(cupCake, 0.6f, 0.2f);
    cupCake->destroy();
}

void Customer::refreshCustomer() {
    stopTimer();
    // Keeping the refill in `patience` lets stopTimer or a payment end it, together with the
    // countdown that it turns into.
    patience = start(refill());
}

Routine Customer::refill() {
    co_await fillTo(patienceBar, 1, 0.2f);
    isAngery = false;
    targetedImage->setActive(targetedNumber == MainTarget::thumbsUp);
    // Must be set before the countdown starts, which takes this value as its full bar.
    timeOfCustomer = float(totalTime);
    co_await startTimerOfCustomer();
}

} // namespace marvoni
