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

/// A shift of the restaurant's last level at which one very patient customer orders that dish.
Ref<Table> openOrder(Player& player, int restaurant, const std::string& dish);
/// The restaurant's last job with everything upgraded, at a moment when every seat is taken and the kitchen is at work.
Ref<Table> openBusiestShift(Player& player, int restaurant);

/// What the levels before that one have unlocked.
void unlockItemsBefore(Player& player, bool isEvent, int level);
/// Sets a restaurant's cards to that upgrade level, with the prices and times that buying them would bring: all of
/// them, or those that are open once `levelsDone` levels are won.
void upgradeEverything(Player& player, int restaurant, int upgradeLevel = 2, std::optional<int> levelsDone = {});

} // namespace marvoni
