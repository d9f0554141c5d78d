// The truck's queue. Only the customer at the hatch shows an order, loses patience and can be served; each time one has
// paid and gone, the others move up.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class MG_Customer;
class MG_CustomerStayPosition;
class MG_OrderServingScript;
class MG_Table;
class OrderBubble;

class MG_CustomerManager : public Component {
public:
    Ref<MG_Table> table;
    /// Front first.
    std::vector<Ref<MG_CustomerStayPosition>> customerStayPosition;
    /// The pool of figures.
    std::vector<Ref<MG_Customer>> customer;
    /// Where they walk out to, and where they wait to come in.
    std::vector<Ref<Object>> positionsOfCustomer;

    Ref<OrderBubble> orderBox;
    /// One icon for each item, with the served mark as its first child.
    std::vector<Ref<Image>> orders;
    /// What has been served so far.
    std::vector<Ref<Image>> itemItemsInTray;
    /// Its parent is its frame.
    Ref<Image> patienceBar;
    /// Calm and angry.
    std::vector<Picture> patienceBars;
    /// Shows that a thumbs-up can still be won.
    Ref<Image> targetedImage;
    Ref<Object> coinsParticles;

    /// The customer at the hatch, or on the way there.
    Ref<MG_Customer> customerOnTable;
    bool isAutoServeOn = false;
    /// Nobody loses patience.
    bool isGameStoped = false;

    void setTotalTimeOfCustomer(int targetLCustomerTime);
    /// False when no figure or no place is free.
    bool sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int mainTarget);
    void clickedOnItem(const MG_OrderServingScript& item);
    /// Everybody leaves without paying.
    void resetCustomers();

    /// Whether a cupcake would do any good.
    bool isAnyCustomerWaiting() const;
    void giveCupCakeToCustomer(Ref<Object> cupCake);
    /// Full patience, and calm again.
    void refreshCustomer();
    void activeHappyCustomerPowerUp();
    void stopTimer();

    static void describe(Schema<MG_CustomerManager>& schema);

private:
    bool isOrderOnShow() const;
    void sendToPlace(Ref<MG_Customer> figure, Ref<MG_CustomerStayPosition> place);
    void sendNextCustomersOnPositions();
    Routine openORderBox();
    void loadOrders();
    Routine countPatienceDown();
    Routine refill();
    Routine gotFood(int orderNumber);
    void collectReward();
    Routine quitCustomer();
    Tween closeOrderBox();
    void clearHatch();

    RoutineHandle countdown;
    /// A cupcake on its way counts as given, so that a second tap spends nothing.
    bool isCupCakeInFlight = false;
};

} // namespace marvoni
