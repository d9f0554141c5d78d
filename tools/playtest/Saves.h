// Saves from anywhere in the game, as a player who had come that far would have them.
#pragma once

#include "playtest/Player.h"

namespace marvoni {

struct SavedGame {
    int mainLevels = 0;
    int eventLevels = 0;
    int truckLevels = 0;
    bool isInEvent = false;
    int coins = 0;
    int gems = 0;
    int energy = 5;
    /// Of each power-up, aid and extra.
    int stock = 0;
};

/// Leaves the game running with only its services. Every completed level has its key and between one and three stars.
void writeSave(Player& player, const SavedGame& game);

/// The keys of what the player owns, none of which may fall below zero.
std::vector<std::string> possessions();

} // namespace marvoni
