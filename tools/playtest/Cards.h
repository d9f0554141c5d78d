// A restaurant's upgrade cards, laid out away from their map for as long as this lives.
#pragma once

#include "playtest/Player.h"

namespace marvoni {

class UpgradeItems;

class CardTable {
public:
    CardTable(Player& player, int restaurant);
    ~CardTable();

    std::vector<Ref<UpgradeItems>> all() const;
    /// The step on offer takes effect, without being paid for.
    void apply(Ref<UpgradeItems> card) const;
    /// Buys one `nextPurchase` after another, and answers how many.
    int spendCoins() const;

private:
    Ref<Object> window;
};

/// What a sensible person would buy next: what is recommended, then more room in the kitchen, then better prices.
/// Empty while the coins do not reach for it.
Ref<UpgradeItems> nextPurchase(std::vector<Ref<UpgradeItems>> offers);

} // namespace marvoni
