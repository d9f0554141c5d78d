/*
 * Lets a product collect toppings one at a time. A topping is matched to a free slot, becomes a
 * child of the product at that slot's depth, and is added as an ingredient before serving is
 * tried.
 */
#include "shift/kitchen/ToppedProduct.h"

#include "engine/objects/Registry.h"
#include "shift/kitchen/ReadyToServeItemHolder.h"

#include <algorithm>

namespace marvoni {

std::optional<int> ToppedProduct::slotFor(const Food& topping) const {
    for (int slot = 0; slot < std::ssize(toppings.slots); ++slot)
        if (topping.isAnyOf(toppings.slots[slot]) && std::ranges::count(takenSlots, slot) == 0)
            return slot;
    return std::nullopt;
}

bool ToppedProduct::takeTopping(Ref<Food> topping) {
    const bool hasArrived = readyToserveItemHolder->itemInHolder == this;
    const auto slot = slotFor(*topping);
    if (!slot || !(hasArrived || toppings.takesToppingsOnItsWay))
        return false;
    // Checked before `addAdon`, which fills `takenSlots`; afterwards the first topping could not
    // be told from the rest.
    if (takenSlots.empty())
        sendHint(toppings.hints, this);
    addAdon(topping, *slot);
    return true;
}

void ToppedProduct::addAdon(Ref<Food> topping, int slot) {
    const auto above = std::ranges::count_if(takenSlots, [slot](int taken) { return taken > slot; });
    takenSlots.push_back(slot);

    topping->leavePlace();
    topping->dressForPlate();
    topping->setParent(this);
    // Counts back from the end, past the toppings of higher slots. With slots 0 and 2 taken, slot
    // 1 has one above it: of three children it gets index 3 - 1 - 1 = 1, between them.
    topping->setSiblingIndex(childCount() - 1 - static_cast<int>(above));
    topping->setLocalPosition({});
    topping->setScale(1);
    startChain(bounce(this, topping));

    addIngredient(*topping);
    serveOrderAuto();
}

void addToppedProduct(Registry& registry, const ProductRow& product, const ToppingRow& toppings) {
    registry.row<ToppedProduct>(product.name, "ToppedProduct", [product, toppings](ToppedProduct& made) {
        made.row = product;
        made.toppings = toppings;
    });
}

} // namespace marvoni
