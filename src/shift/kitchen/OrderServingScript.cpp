/*
 * Carries a servable thing from its ingredients to the customer and back. Each added ingredient
 * extends orderNames and the price and looks the dish up again; a tap or auto-serve then offers it
 * to the table. If a customer takes it, leaveForCustomer clears the dish and notes its place, and
 * onServingAction later puts it back there.
 */
#include "shift/kitchen/OrderServingScript.h"

#include "catalogue/ProductsGame.h"
#include "core/GameEconomy.h"
#include "engine/effects/Trail.h"
#include "engine/objects/Schema.h"
#include "shift/Table.h"

namespace marvoni {

namespace {
constexpr float doubleTapWindow = 0.5f;
constexpr float autoServeDelay = 0.5f;
} // namespace

void OrderServingScript::describe(Schema<OrderServingScript>& schema) {
    schema.field("isDrink", &OrderServingScript::isDrink)
        .state("orderNames", &OrderServingScript::orderNames)
        .state("idOfProduct", &OrderServingScript::idOfProduct)
        .state("priceOfServingItem", &OrderServingScript::priceOfServingItem)
        .state("isSentToCustomer", &OrderServingScript::isSentToCustomer)
        .state("isAutoServeOn", &OrderServingScript::isAutoServeOn);
}

void OrderServingScript::onTap() {
    if (isClickable)
        serveOrder();
    else
        playClickClip();
}

void OrderServingScript::findId() {
    idOfProduct = catalogue().findId(economy().gpNumber, orderNames);
}

void OrderServingScript::serveOrder() {
    if (!isInFlight && isReadyToServe())
        table->clickedOnItemForServing(this);
}

void OrderServingScript::leaveForCustomer() {
    isSentToCustomer = true;
    resetProductID();
    takeOff();
    setTrail(true);
}

// The place is noted before Food::takeOff starts the departure, since onServingAction restores
// parent, index and position from it. A pending auto-serve offer is dropped.
void OrderServingScript::takeOff() {
    homeParent = parent();
    homeIndex = siblingIndex();
    homePosition = localPosition();
    autoServeCoroutine.stop();
    Food::takeOff();
}

void OrderServingScript::onServingAction() {
    isSentToCustomer = false;
    doubleTapCorouitne.stop();
    doubleTap = 0;
    setTrail(false);
    // If it never took off there is no noted place to go back to, so nothing is moved.
    if (!std::exchange(isInFlight, false))
        return;
    // Animations end first, or a flight still running could move it away from the restored place.
    killAnimations(this);
    setParent(homeParent);
    setSiblingIndex(homeIndex);
    setLocalPosition(homePosition);
    setScale(1);
    setTakesTaps(true);
}

void OrderServingScript::addIngredient(const Food& ingredient) {
    orderNames.push_back(ingredient.nameOfItem);
    priceOfServingItem += ingredient.price();
    findId();
}

void OrderServingScript::countTowardsBin() {
    if (isServingItself)
        return;
    doubleTapCorouitne.stop();
    if (++doubleTap > 1)
        throwAway();
    else
        doubleTapCorouitne = after(doubleTapWindow, [this] { doubleTap = 0; });
}

void OrderServingScript::serveSoon() {
    if (!isAutoServeOn || isInFlight || !isReadyToServe())
        return;
    autoServeCoroutine.stop();
    // serveOrder checks flight and readiness again, as both may have changed during the delay. The
    // flag around it keeps a refusal that arrives within the call from counting towards the bin.
    autoServeCoroutine = after(autoServeDelay, [this] {
        isServingItself = true;
        serveOrder();
        isServingItself = false;
    });
}

void OrderServingScript::setTrail(bool on) {
    if (const auto trail = get<Trail>())
        trail->setEnabled(on);
}

} // namespace marvoni
