// How a restaurant registers its upgrade cards.
#pragma once

#include "core/GameConstants.h"
#include "shift/cards/UpgradeCard.h"

namespace marvoni {

/// The component types that all cards are made of.
void registerCards(Registry& registry);

/// Registers each row as a type below the set's name. A row that `raises` is a price card, one that `shortens` a
/// machine's or a stove's, and one that does neither opens more plates.
void addCards(Registry& registry, const CardSet& set, const std::vector<CardRow>& rows);

} // namespace marvoni
