/*
 * Places scoops and toppings in a bowl as they arrive, and lays out the same picture in a
 * customer's order bubble. The bowl refits its toppings after every arrival, so one that came
 * before its scoop is lifted once the scoop is there. Table7Customer borrows scoopPositions from
 * its first bowl, which keeps the two layouts alike.
 */
#include "restaurants/table7/IceCreamBowl.h"

#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"

namespace marvoni {

namespace {
/// A bowl's recipe lists the bowl and its wafer, then the scoops.
constexpr int firstScoopIcon = 2;
} // namespace

void IceCreamBowl::describe(Schema<IceCreamBowl>& schema) {
    schema.field("scoopPositions", &IceCreamBowl::scoopPositions)
        .field("chocolateShown", &IceCreamBowl::chocolateShown)
        .field("scoopUnderSlot", &IceCreamBowl::scoopUnderSlot)
        .field("sunkenPosition", &IceCreamBowl::sunkenPosition);
}

void IceCreamBowl::arrange(Ref<Food> item, const PlateRoute& route) {
    Plate::arrange(item, route);
    if (route.slot == mainSlot)
        item->setLocalPosition(scoopPositions.at(itemsInSlot[mainSlot] - 1));
    lastInSlot.at(route.slot) = item;
    fitToppingsToScoops();
}

// With one scoop, a topping for scoop 2 stays sunk, since 1 < 2; the second scoop lifts it to its
// normal place. An entry of 0 leaves the topping alone. Chocolate needs a scoop under it: with
// none, the index would be -1 and at() would throw.
void IceCreamBowl::fitToppingsToScoops() {
    const int scoops = itemsInSlot[mainSlot];
    if (const auto chocolate = lastInSlot[chocolateSlot])
        chocolate->image()->fillAmount = chocolateShown.at(scoops - 1);
    for (int slot = 0; slot < std::ssize(scoopUnderSlot); ++slot)
        if (const auto topping = lastInSlot.at(slot); topping && scoopUnderSlot[slot] > 0)
            topping->setLocalPosition(scoops < scoopUnderSlot[slot] ? sunkenPosition : Vec2{});
}

void Table7Customer::describe(Schema<Table7Customer>& schema) {
    schema.link("bowls", &Table7Customer::bowls);
}

void Table7Customer::loadOrders() {
    // Every order lays its icons out afresh, within its own bubble, so nothing is left over from the last customer.
    for (std::size_t i = 0; i < orderID.size(); ++i) {
        const bool isBowl = orderID[i].starts_with("T7_D");
        const Vec2 middle = orders.at(i)->child(0)->localPosition();
        for (int scoop = 0; scoop < scoopsInBowl; ++scoop) {
            // Other dishes get a zero offset, yet their bubbles still need children 2 to 4,
            // because the loop moves those for every order.
            const Vec2 offset = isBowl ? bowls.at(0)->scoopPositions.at(scoop) : Vec2{};
            orders[i]->child(firstScoopIcon + scoop)->setLocalPosition(middle + offset);
        }
    }
    Customer::loadOrders();
}

} // namespace marvoni
