/*
 * Shows a restaurant's upgrade window on its own and buys from it by a fixed ranking. The
 * constructor places and shows the window and refreshes its cards; the destructor removes it.
 * spendCoins repeats three steps: nextPurchase picks a card, its price is taken from the coins,
 * and apply performs the step and refreshes the cards, so that the next pick sees the new state.
 */
#include "playtest/Cards.h"

#include "core/GameEconomy.h"
#include "levels/LevelPlan.h"
#include "shift/cards/UpgradeCard.h"

#include <algorithm>
#include <fmt/core.h>

namespace marvoni {
namespace {

// A card that is no UpgradeCard gives false and so ranks as a device in nextPurchase.
bool onlyRaisesAPrice(Ref<UpgradeItems> card) {
    const auto row = card.as<UpgradeCard>();
    return row && row->row.raises && !row->row.shortens;
}

} // namespace

CardTable::CardTable(Player& player, int restaurant)
    : window(player.place(
          fmt::format(R"({{"prefab": "{}", "at": [640, 380]}})", planOfRestaurant(restaurant).upgradeWindow()))) {
    window->show();
    for (const auto card : all())
        card->updateStatusOfUpgrade();
}

CardTable::~CardTable() {
    if (window)
        window->destroyNow();
}

std::vector<Ref<UpgradeItems>> CardTable::all() const {
    return window->getAllInChildren<UpgradeItems>();
}

void CardTable::apply(Ref<UpgradeItems> card) const {
    card->upgradeClickedItem();
    for (const auto each : all())
        each->updateStatusOfUpgrade();
}

int CardTable::spendCoins() const {
    int bought = 0;
    for (; const auto card = nextPurchase(all()); ++bought) {
        economy().subtract(SET_GET_TOTAL_COINS_OF_GAME, card->priceOfUpgrade);
        apply(card);
    }
    return bought;
}

Ref<UpgradeItems> nextPurchase(std::vector<Ref<UpgradeItems>> offers) {
    std::erase_if(offers, [](Ref<UpgradeItems> card) { return !card->isUnlocked || card->isUpgradedComplete; });
    const auto best = std::ranges::min_element(offers, {}, [](Ref<UpgradeItems> card) {
        const bool isDevice = !onlyRaisesAPrice(card);
        // False sorts before true, hence the negations: lowest unlockedNumber, then recommended
        // devices, other devices, mere price raisers, and last the lower price.
        return std::tuple(card->unlockedNumber, !(isDevice && card->isRecommendationAvailable), !isDevice,
                          card->priceOfUpgrade);
    });
    // The best pick alone is held against the coins; a cheaper card behind it is not tried.
    if (best == offers.end() || (*best)->priceOfUpgrade > economy().get(SET_GET_TOTAL_COINS_OF_GAME))
        return nullptr;
    return *best;
}

} // namespace marvoni
