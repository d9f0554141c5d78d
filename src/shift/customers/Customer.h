// A restaurant's customer. They walk to a seat, show their order and lose patience, angry from half of it on; when all
// is served or patience has run out they pay, once, and walk away.
#pragma once

#include "shift/customers/Figure.h"

namespace marvoni {

class CustomerManager;
class CustomerStayPosition;
class OrderBubble;
class Text;

class Customer : public Figure {
public:
    Ref<CustomerManager> customerManager;
    Ref<CustomerStayPosition> customerStayPosition;
    Ref<OrderBubble> orderBox;
    /// One for each dish. Its children are the ingredients' icons, and the last of them doubles as the tick.
    std::vector<Ref<Object>> orders;
    std::vector<Ref<Object>> ordersPositions;
    Picture tick;
    /// Where they walk out to, and where they wait to come in.
    std::vector<Ref<Object>> positionsOfCustomer;
    bool isOnRight = false;

    /// Its parent is its frame.
    Ref<Image> patienceBar;
    /// Calm and angry.
    std::vector<Picture> patienceBars;

    /// The main target's icon, which flies to the target bar.
    Ref<Image> targetedImage;
    std::vector<Picture> imagesOfTarget;
    /// That icon's home, the target bar, and the point to which it first rises.
    std::vector<Ref<Object>> positionsOfMoveTargetImages;
    /// The combo's text, and the payment's.
    Ref<Text> coinsText;
    Ref<Text> coinsCollectText;
    /// Where the payment's text floats to, and its home.
    std::vector<Ref<Object>> textPositions;
    Ref<Object> coinsParticles;

    bool isAutoServeOn = false;
    bool isPaying = false;
    /// Changes whenever they leave a seat, so that a dish still in the air can tell that it comes too late.
    int visit = 0;

    void sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int targetedObjectNumber);
    /// A dish has landed.
    void receive(int orderNumber, int price);
    void showComboText(int comboNumber, int orderNumber);
    /// Leaves at once, without paying.
    void resetCustomer();

    void startTimerCountingOfCustomer();
    void stopTimer();
    /// Full patience, standing still.
    void candiesEffect();
    void giveCupCakeToCustomer(Ref<Object> cupCake);
    /// Full patience, and calm again.
    void refreshCustomer();

    void resetThing() override;
    static void describe(Schema<Customer>& schema);

protected:
    virtual void loadOrders();
    virtual void gotFood(int orderNumber);

private:
    Routine walkIn();
    Routine tickOff(int orderNumber);
    Routine startTimerOfCustomer();
    Routine refill();
    Routine eat(Ref<Object> cupCake);
    void collectReward();
    Routine pay();
    void quitCustomer();
    Routine walkOut(float seconds);
    void turnForWalking(bool isWalking);
    void cancelSteps();

    RoutineHandle patience;
};

} // namespace marvoni
