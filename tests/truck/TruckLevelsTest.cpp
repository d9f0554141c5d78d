// The truck's shipped level file: every stop of the road can be played from the counter that it shows.
#include "engine/content/Data.h"
#include "platform/PhysfsResources.h"
#include "playtest/Player.h"
#include "shift/Targets.h"
#include "truck/MG_GameConstants.h"
#include "truck/MG_GameEconomy.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>

namespace marvoni {
namespace {

// Reads the shipped levels and the counter's shelves as data, without playing a shift, and checks
// that the two agree. For each stop it totals the items and the coins of the orders, then compares
// the targets with these totals.
constexpr int stops = 80;
constexpr int customersAtOnce = 5;

TEST(TruckLevels, EveryStopCanBeWonFromTheShelvesOnItsCounter) {
    Player player;
    player.bootServices();
    const Data file = Data::load(player.content(), MG_GameEconomy::levelFile);
    // Entry 0 is no stop, hence 81 entries and a loop that starts at 1.
    ASSERT_EQ(file.size(), stops + 1);
    const Data counter = Data::load(player.content(), "truck/prefabs/shelves.json");
    const Data& shelves = counter["children"][0]["repeat"];

    // A key such as MG2_A3 means restaurant 2, variant 3, and is priced by the shelf at index 1.
    const std::regex itemKey("MG([0-9]+)_A([0-9]+)");
    for (int stop = 1; stop <= stops; ++stop) {
        SCOPED_TRACE("level " + std::to_string(stop));
        const LevelDefinition level = readTargetsAndCustomers(file[stop][0]);
        const int targets[] = {level.targetCoins, level.targetDishes, level.targetThumbsUp};
        // Exactly one of the three main targets may be set.
        EXPECT_EQ(std::ranges::count_if(targets, [](int target) { return target >= 1; }), 1);
        EXPECT_TRUE(level.sideTarget == SideTarget::none || level.sideTarget == SideTarget::nobodyAngry);
        // A target time is either absent, as 0, or at least 6.
        EXPECT_TRUE(level.targetTime == 0 || level.targetTime > customersAtOnce);
        ASSERT_GE(std::ssize(level.levelDataList), customersAtOnce);

        int items = 0;
        int coins = 0;
        for (const auto& order : level.levelDataList) {
            EXPECT_TRUE(order.size() >= 1 && order.size() <= 3);
            for (const std::string& key : order) {
                std::smatch parts;
                // Stops the test at a malformed key, because the numbers read below would have no
                // match to come from.
                ASSERT_TRUE(std::regex_match(key, parts, itemKey)) << key;
                const int restaurant = std::stoi(parts[1]);
                const int variant = std::stoi(parts[2]);
                // gpNumber counts from 0: a value of 2 allows restaurants 1 to 3.
                EXPECT_LE(restaurant, level.gpNumber + 1) << key;
                EXPECT_GE(variant, 1) << key;
                EXPECT_LE(variant, MG_GameConstants::itemsOfRestaurant.at(restaurant - 1)) << key;
                ++items;
                coins += shelves[restaurant - 1]["price"].toInt();
            }
        }
        // The totals are what serving the whole list brings at shelf prices, without any bonus.
        // Two orders of one 6-coin item each could meet a target of 12 but not 13.
        EXPECT_LE(level.targetCoins, coins);
        EXPECT_LE(level.targetDishes, items);
        // One thumbs-up for each customer is the most that can be counted on.
        EXPECT_LE(level.targetThumbsUp, std::ssize(level.levelDataList));
    }
}

} // namespace
} // namespace marvoni
