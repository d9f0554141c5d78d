// The automatic player finds its own way when a hint is wrong. A beginner does not.
#include "levels/LevelPlan.h"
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
    for (const int restaurant : {6, 7, 8, 12, 13, 14}) {
        const LevelPlan& plan = planOfRestaurant(restaurant);
        Player player;
        const auto guidedLevels = openShift(player, {plan.first, 1, plan.isEvent})->unlockItemTutorialLevels;
        ASSERT_FALSE(guidedLevels.empty());
        upgradeEverything(player, restaurant);
        for (const int level : guidedLevels)
            EXPECT_TRUE(followTheHand(player, openShift(player, {level, 1, plan.isEvent}))) << "level " << level;
    }
}

} // namespace
} // namespace marvoni
