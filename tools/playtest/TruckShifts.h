// The truck's shifts: a short cut to any of them, and the automatic player's hand at the counter.
#pragma once

#include "playtest/Player.h"

namespace marvoni {

class MG_Table;

inline constexpr int truckLevels = 80;

/// Opens it as its map would, with progress raised to the level before.
Ref<MG_Table> openTruckShift(Player& player, int level);

/// The item that the customer at the hatch wants next. While that is out of sight, drags the counter towards it and
/// answers nothing.
Ref<Node> reachForNextItem(Player& player, const MG_Table& table);

} // namespace marvoni
