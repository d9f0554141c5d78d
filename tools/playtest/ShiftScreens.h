// The gallery's pictures of what all shifts share, and of the truck. Each answers how many it took.
#pragma once

#include "playtest/Player.h"

namespace marvoni {

/// Every dialog of a restaurant's shift, and the loading panel.
int shootShiftDialogs(Player& player, const std::string& directory);
/// The road with its dialogs, every shelf of the counter, and both ends of a shift.
int shootTruck(Player& player, const std::string& directory);

} // namespace marvoni
