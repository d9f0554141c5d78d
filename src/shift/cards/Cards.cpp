/*
 * Registers the component types behind the upgrade cards and turns a restaurant's rows into named
 * types that fill in their cards.
 */
#include "shift/cards/Cards.h"

#include "engine/objects/Registry.h"
#include "shift/cards/CardList.h"
#include "shift/cards/SceneButton.h"

namespace marvoni {

void registerCards(Registry& registry) {
    registry.add<CardList>("CardList");
    registry.add<UpgradeItems>("UpgradeItems");
    registry.add<UpgradeCard, UpgradeItems>("UpgradeCard");
    registry.add<SceneButton>("SceneButton");
    registry.alias("UnlockLevels", "Component");
}

void addCards(Registry& registry, const CardSet& set, const std::vector<CardRow>& rows) {
    // A set may be added in several calls; its alias is made only once.
    if (!registry.find(set.name))
        registry.alias(set.name, "UpgradeCard");
    for (const CardRow& row : rows) {
        // Set and row are captured by value, so the initialiser does not depend on the caller's
        // objects.
        registry.row<UpgradeCard>(row.name, set.name, [set, row](UpgradeCard& card) {
            card.set = set;
            card.row = row;
            card.tableNumber = set.tableNumber;
        });
    }
}

} // namespace marvoni
