// What one job of one level asks of the player, and who comes to eat.
#pragma once

#include <string>
#include <vector>

namespace marvoni {

class Data;

struct LevelDefinition {
    static constexpr int noKey = -1;

    int levelNumber = 0;
    /// Counts from 0.
    int subLevelNumber = 0;
    /// Seconds on the clock; below 1, the shift lasts until its customers are through.
    int targetTime = 0;
    int targetDishes = 0;
    int targetThumbsUp = 0;
    int targetCoins = 0;
    /// 1 when this job wins the level's key or letter.
    int targetKeys = 0;
    /// Every customer's patience, in seconds.
    int targetCustomerTime = 0;
    int totalCustomerOfLevel = 0;
    /// 0 none, 1 no angry customer, 2 nothing burnt, 3 nothing thrown away.
    int sideTarget = 0;
    /// The restaurant's index: its number minus one.
    int gpNumber = 0;
    /// Which of the level's jobs carries the key, counting from 0, or `noKey`.
    int keyNumber = 0;
    /// Places in the scene's list of unlockable objects.
    std::vector<int> unlockItemNumbers;
    /// For each customer in turn, the recipe ids of the orders.
    std::vector<std::vector<std::string>> levelDataList;
};

/// Reads what every kind of level has, the truck's too: targets, restaurant and customers. Throws like the next.
LevelDefinition readTargetsAndCustomers(const Data& written);
/// Reads a job, counted from 1, from a level file. Throws ContentError, which names the member if one is at fault.
LevelDefinition readLevelDefinition(const Data& levelFile, int levelNumber, int job);

} // namespace marvoni
