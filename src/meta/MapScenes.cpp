/*
 * Looks maps up in the fixed table, by name or by level.
 */
#include "meta/MapScenes.h"

namespace marvoni {
namespace {

const MapScene* mapHolding(int level, bool isEvent) {
    // The first match wins, so each kind must stay sorted by lastLevel: main level 121 passes 120
    // and gets the map up to 240.
    for (const MapScene& map : mapScenes)
        if (map.isEvent == isEvent && level <= map.lastLevel)
            return &map;
    return nullptr;
}

} // namespace

const MapScene* findMap(std::string_view name) {
    for (const MapScene& map : mapScenes)
        if (map.name == name)
            return &map;
    return nullptr;
}

const MapScene* mainMapFor(int levelsDone) {
    return mapHolding(levelsDone, false);
}

const MapScene& eventMapFor(int levelsDone) {
    const MapScene* map = mapHolding(levelsDone, true);
    // Past the last event map the table's final entry is used, so that entry must be an event map.
    return map ? *map : *std::rbegin(mapScenes);
}

} // namespace marvoni
