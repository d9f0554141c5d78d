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
    /// Spends the player's coins as a sensible person would: on what is recommended, then on more room in the kitchen,
    /// then on better prices. Answers how many steps were bought.
    int spendCoins() const;

private:
    Ref<Object> window;
};

} // namespace marvoni
