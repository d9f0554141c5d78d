// Saves from all over the game, and pictures of the menu, the maps and their dialogs.
#pragma once

#include "playtest/Player.h"

namespace marvoni {

struct LevelsDone {
    int main = 0;
    int event = 0;
    int truck = 0;
    bool isEventSelected = false;
};

/// Quits, and makes the save that of a player who has come so far: stars, keys and some money.
void saveAtLevels(Player& player, LevelsDone done);

/// Writes PNG files into the directory, and answers how many. It wants a fresh save.
int shootMenuAndMaps(Player& player, const std::string& directory);

} // namespace marvoni
