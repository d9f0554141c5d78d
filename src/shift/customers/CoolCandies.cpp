/*
 * Lets the player spend candies and cupcakes to restore patience. Loading decides whether a button
 * shows and prints its stock; a tap takes one from the stock and hands the flying picture to the
 * customer manager, which brings it to the customers. The shared base class reaches the right
 * counter through stock(), so the number shown comes straight from the economy.
 */
#include "shift/customers/CoolCandies.h"

#include "core/GameEconomy.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shift/Table.h"
#include "shift/customers/Customer.h"
#include "shift/customers/CustomerManager.h"
#include "shift/screens/UiMAnager.h"

namespace marvoni {
namespace {

constexpr int lastLevelWithoutCandies = 14;
constexpr int lastLevelWithoutCupCakes = 10;
constexpr int welcomeCandies = 5;
constexpr Key welcomeCandiesGiven = "IsByDefaultCandiesGiven";

} // namespace

void PatienceAid::describe(Schema<PatienceAid>& schema) {
    schema.field("parent", &PatienceAid::flightLayer)
        .field("numberText", &PatienceAid::numberText)
        .field("imageToSend", &PatienceAid::imageToSend);
}

int PatienceAid::numberLeft() const {
    return economy().get(stock());
}

void PatienceAid::updateCandies() {
    numberText->setNumber(numberLeft());
}

// Does not check the stock, so callers must first see that one is left and that somebody will get
// it. The receiver also has to destroy the picture.
Ref<Object> PatienceAid::takeOne() {
    economy().subtract(stock(), 1);
    updateCandies();
    const auto thrown = Object::create(name() + " in flight", flightLayer);
    thrown->add<Image>()->picture = imageToSend;
    thrown->setPosition(position());
    thrown->setScale(0.6f);
    return thrown;
}

void CoolCandies::describe(Schema<CoolCandies>& schema) {
    schema.link("table", &CoolCandies::table);
}

const Counter& Candy::stock() const {
    return SET_GET_TOTAL_CANDIES_OF_GAME;
}

void Candy::loadCandies() {
    // The comparison is strict: at 14 the button is hidden, at 15 it shows.
    setActive(saved().getInt(levelNumber) > lastLevelWithoutCandies);
    // The gift is given on the first load, even while the button is hidden, and the saved flag
    // prevents a second one.
    if (saved().getInt(welcomeCandiesGiven) == 0) {
        saved().setInt(welcomeCandiesGiven, 1);
        economy().add(stock(), welcomeCandies);
    }
    updateCandies();
}

void Candy::onTap() {
    // An empty stock is handled first, so the offer to buy appears even when nobody is waiting.
    // With stock but no waiting customer, the tap costs nothing.
    if (numberLeft() < 1)
        table->uiManager.as<UiMAnager>()->buyCandies();
    else if (table->customerManager->isAnyCustomerWaiting())
        table->customerManager->giveCandyToCustomers(takeOne());
}

const Counter& CupCakes::stock() const {
    return SET_GET_TOTAL_CUPCAKE_OF_GAME;
}

void CupCakes::loadCandies() {
    setActive(saved().getInt(levelNumber) > lastLevelWithoutCupCakes);
    updateCandies();
}

void CupCakes::onTap() {
    if (numberLeft() < 1)
        logInfo("Out Of Cupcakes");
    else if (const auto waiting = table->customerManager->whichCustomerIsWaiting())
        table->customerManager->giveCupCakeToCustomer(takeOne(), waiting);
}

void CoolCandiesManager::describe(Schema<CoolCandiesManager>& schema) {
    schema.link("coolCandies", &CoolCandiesManager::coolCandies);
}

void CoolCandiesManager::upgradeCandies() {
    for (const auto& button : coolCandies)
        button->loadCandies();
}

void CoolCandiesManager::updateCandies() {
    for (const auto& button : coolCandies)
        button->updateCandies();
}

} // namespace marvoni
