/*
 * Keeps the record as one string in the save, each key in it followed by a line break. begin only
 * remembers the owner and the record's name in memory; after that write appends to the record as
 * long as isOpen holds, finish drops it, and undo splits it to know which keys to remove.
 */
#include "tutorial/UnfinishedLead.h"

#include "core/GameConstants.h"
#include "engine/Stage.h"
#include "engine/content/ContentNames.h"

#include <algorithm>

namespace marvoni::UnfinishedLead {
namespace {

constexpr char separator = '\n';

Ref<Node> owner;
std::string openRecord;

} // namespace

std::string recordOf(int restaurantIndex, int levelNumber) {
    return unfinishedLead + restaurantIndex + "_" + std::to_string(levelNumber);
}

void undo(const std::string& record) {
    if (!saved().has(record))
        return;
    for (const std::string& key : split(saved().getString(record), separator))
        saved().remove(key);
    saved().remove(record);
}

void begin(const Node& node, const std::string& record) {
    owner = &node;
    openRecord = record;
}

void write(const std::string& key, int value) {
    if (isOpen()) {
        const std::string keys = saved().getString(openRecord);
        const std::vector<std::string> noted = split(keys, separator);
        // A key that is written twice is noted once, but its new value is still stored.
        if (std::ranges::find(noted, key) == noted.end())
            saved().setString(openRecord, keys + key + separator);
    }
    saved().setInt(key, value);
}

void finish() {
    if (isOpen())
        saved().remove(openRecord);
    owner = nullptr;
    openRecord.clear();
}

bool isOpen() {
    return owner && !openRecord.empty();
}

} // namespace marvoni::UnfinishedLead
