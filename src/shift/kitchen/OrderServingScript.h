// Anything that can be handed to a customer: a plate, or a machine's product. It knows what is on it, which dish that
// makes and what it is worth, and a tap offers it to the customers.
#pragma once

#include "shift/kitchen/Food.h"

namespace marvoni {

class OrderServingScript : public Food {
public:
    /// The ingredient keys on it, in the order they came.
    std::vector<std::string> orderNames;
    std::string idOfProduct;
    int priceOfServingItem = 0;
    bool isDrink = false;
    bool isServed = false;
    bool isSentToCustomer = false;
    bool isAutoServeOn = false;
    /// Taps in the last half second that nobody took up.
    int doubleTap = 0;

    int price() const override { return priceOfServingItem; }
    void onTap() override;

    virtual bool isReadyToServe() const = 0;
    virtual void findId();
    void resetProductID() { idOfProduct.clear(); }
    /// Offers it to the customers, unless it is unfinished or already on its way.
    void serveOrder();
    /// A customer wants it: it is no longer on offer, and is about to fly there.
    void leaveForCustomer();
    /// Nobody wanted it.
    virtual void increaseDoubleTapCounter() {}
    void takeOff() override;
    /// Back in the place it took off from, for those that are used again.
    void onServingAction() override;
    virtual void autoServePowerUpisActive() { isAutoServeOn = true; }

    static void describe(Schema<OrderServingScript>& schema);

protected:
    /// Adds an ingredient and its price, and looks the dish up again.
    void addIngredient(const Food& ingredient);
    /// The second unwanted tap within half a second throws it away. The offers of auto-serve do not count.
    void countTowardsBin();
    /// Under auto-serve, offers it in half a second, unless this is called again before that.
    void serveSoon();

private:
    void setTrail(bool on);

    RoutineHandle doubleTapCorouitne;
    RoutineHandle autoServeCoroutine;
    bool isServingItself = false;
    Ref<Object> homeParent;
    int homeIndex = 0;
    Vec2 homePosition;
};

} // namespace marvoni
