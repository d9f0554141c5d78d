// The automatic player finds its own way when a hint is wrong. A beginner does not.
#include "playtest/Shifts.h"
#include "shift/Table.h"
#include "tutorial/Tutorial.h"

#include <gtest/gtest.h>

namespace marvoni {
namespace {

/// Taps only where the hand points, and slowly. True once that has earned some coins.
bool followTheHand(Player& player, Ref<Table> table) {
    for (int taps = 0; taps < 12 && table->currentCoins == 0; ++taps) {
        if (!player.waitUntil([&] { return Tutorial::instance->pointedAt || table->currentCoins > 0; }))
            return false;
        player.wait(1);
        if (const auto slot = Tutorial::instance->pointedAt)
            player.tap(slot->position());
    }
    return table->currentCoins > 0;
}

TEST(GuidedLevels, TheHandAloneLeadsToEachNewDishEvenInAnUpgradedKitchen) {
    for (const auto& [restaurant, firstLevel] : {std::pair{6, 121}, {7, 161}, {8, 201}}) {
        Player player;
        const auto guidedLevels = openShift(player, {firstLevel})->unlockItemTutorialLevels;
        ASSERT_FALSE(guidedLevels.empty());
        upgradeEverything(player, restaurant);
        for (const int level : guidedLevels)
            EXPECT_TRUE(followTheHand(player, openShift(player, {level}))) << "level " << level;
    }
}

} // namespace
} // namespace marvoni
