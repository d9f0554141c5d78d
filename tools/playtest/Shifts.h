// Short cuts to any shift of the game, without the walk through the maps.
#pragma once

#include "playtest/Player.h"

namespace marvoni {

class Table;
struct LevelDefinition;

struct ShiftId {
    int level = 1;
    /// From 1 to 3.
    int job = 1;
    bool isEvent = false;
};

/// Opens it as its map would, with progress raised to the level before and the items of earlier levels unlocked.
/// `change` may alter the job first.
Ref<Table> openShift(Player& player, ShiftId shift, const std::function<void(LevelDefinition&)>& change = {});

/// Sets a restaurant's cards to that upgrade level, with the prices and times that buying them would bring.
void upgradeEverything(Player& player, int restaurant, int upgradeLevel = 2);

} // namespace marvoni
