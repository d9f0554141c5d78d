// A guided shift that is left before its lead is finished (given up, or the game closed or killed) is led again, from
// its first hint, the next time its level opens. Until then what the lead wrote stays in the save, so that no other
// level shows those hints meanwhile, and a record beside it lists every key it wrote. Each key goes on the record in
// the very frame in which it is written, so the two reach the disk together, however the game ends.
#pragma once

#include <string>

namespace marvoni {

class Node;

namespace UnfinishedLead {

/// Where the save keeps the record of a lead of that restaurant's level.
std::string recordOf(int restaurantIndex, int levelNumber);
/// Removes every key that the lead of that record wrote, and the record. Nothing happens if there is none.
void undo(const std::string& record);
/// From now until it finishes, or its owner is gone, every key that the lead writes is noted on the record.
void begin(const Node& owner, const std::string& record);
/// Stores the value under the key, and while a lead is under way puts the key on its record in the same frame.
void write(const std::string& key, int value);
/// The lead is finished and is never led again: the record goes, and what it wrote stays.
void finish();
bool isOpen();

} // namespace UnfinishedLead
} // namespace marvoni
