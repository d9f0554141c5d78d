// A restaurant's counter. It seats a random figure on a random seat for each customer sent, hands every dish to the
// first who waits for it, and spreads the patience aids.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class Customer;
class CustomerStayPosition;
class OrderServingScript;
class Table;

class CustomerManager : public Component {
public:
    Ref<Table> table;
    /// Shown while a candy holds everybody's patience.
    Ref<Object> candyParticles;
    std::vector<Ref<CustomerStayPosition>> customerStayPosition;
    /// The pool of figures.
    std::vector<Ref<Customer>> customer;
    /// In the order in which they were seated, until they pay.
    std::vector<Ref<Customer>> customerOnTableList;
    bool isCandyEffectRemaining = false;
    bool isGameStoped = false;

    void setTotalTimeOfCustomer(int targetLCustomerTime);
    /// False when no figure or no seat is free.
    bool sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int mainTarget);
    void clickedOnItem(Ref<OrderServingScript> item);
    void removecustomerFromList(Ref<Customer> leaving);
    /// Everybody leaves without paying.
    void resetCustomer();

    /// Whether a candy would do anybody good.
    bool isAnyCustomerWaiting() const;
    /// Who needs a cupcake most, if anybody does.
    Ref<Customer> whichCustomerIsWaiting() const;
    void giveCandyToCustomers(Ref<Object> candy);
    void giveCupCakeToCustomer(Ref<Object> cupCake, Ref<Customer> waiting);

    void giveFullTimeToAllCustomer();
    void activeHappyCustomerPowerUp();
    void autoServePowerUpisActive();
    void stopGame();
    void resumeGame();

    static void describe(Schema<CustomerManager>& schema);

private:
    std::vector<Ref<Customer>> waitingCustomers() const;
    std::vector<Ref<Customer>> customersLosingPatience() const;
    Routine serveItem(Ref<Customer> served, int orderNumber, Ref<OrderServingScript> item);
    Routine candyEffect(Ref<Object> candy);

    // An aid on its way counts as given, so that a second tap spends nothing.
    RoutineHandle candyAtWork;
    RoutineHandle cupCakeInFlight;
};

} // namespace marvoni
