// A machine's product that the player finishes in its holder, such as a pie: each topping goes into a slot of its own
// and adds its key and price. Like a plate, it is thrown away by two quick taps that nobody answers.
#pragma once

#include "shift/kitchen/ReadyToServeItems.h"

#include <optional>

namespace marvoni {

struct ToppingRow {
    /// The toppings that each slot takes one of. Later slots are drawn on top.
    std::vector<TypeNames> slots;
    /// Sent with the first topping on each product.
    Hints hints;
    /// It can be topped while it is still flying to its holder.
    bool takesToppingsOnItsWay = false;
};

class ToppedProduct : public ServedProduct {
public:
    ToppingRow toppings;

    /// The free slot that this topping would go into, or none.
    std::optional<int> slotFor(const Food& topping) const;
    bool takeTopping(Ref<Food> topping) override;

    void increaseDoubleTapCounter() override { countTowardsBin(); }
    /// It still answers taps, or one that nobody wants could never be thrown away.
    void autoServePowerUpisActive() override { isAutoServeOn = true; }
    void serveOrderAuto() override { serveSoon(); }

private:
    void addAdon(Ref<Food> topping, int slot);

    std::vector<int> takenSlots;
};

/// Its toppings are add-on rows with `isTopping`.
void addToppedProduct(Registry& registry, const ProductRow& product, const ToppingRow& toppings);

} // namespace marvoni
