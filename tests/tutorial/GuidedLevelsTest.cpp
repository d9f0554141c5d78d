// The automatic player finds its own way when a hint is wrong. A beginner does not.
#include "core/GameConstants.h"
#include "core/LevelDefinition.h"
#include "levels/LevelPlan.h"
#include "playtest/Shifts.h"
#include "shift/Table.h"
#include "tutorial/Chains.h"
#include "tutorial/Tutorial.h"

#include <gtest/gtest.h>

namespace marvoni {
namespace {

struct Beginner {
    float secondsToReact;
    /// Of the cards that are open by then.
    int upgradeLevel;
};

class GuidedLevels : public testing::TestWithParam<int> {
protected:
    /// Taps only where the hand points, until that many customers have paid.
    void followTheHand(Ref<Table> table, int customers, float secondsToReact) {
        const Tutorial& tutorial = *Tutorial::instance;
        int coins = 0;
        const auto hasPaid = [&] { return table->currentCoins > coins; };
        for (int taps = 0; customers > 0; ++taps) {
            ASSERT_LT(taps, 25) << "the hand leads nowhere";
            ASSERT_TRUE(player.waitUntil([&] { return tutorial.pointedAt || hasPaid(); })) << "no hint comes";
            if (hasPaid()) {
                coins = table->currentCoins;
                --customers;
                continue;
            }
            const auto slot = tutorial.pointedAt;
            player.wait(secondsToReact);
            ASSERT_EQ(tutorial.pointedAt, slot) << "the hand did not wait on " << slot->path();
            player.tap(slot->position());
        }
    }

    Player player;
};

TEST_P(GuidedLevels, TheHandAloneLeadsToEachNewDishAndShowsEveryHintOnTheWay) {
    const LevelPlan& plan = planOfRestaurant(GetParam());
    for (const auto [secondsToReact, upgradeLevel] : {Beginner{0.5f, 0}, {3, 0}, {1.5f, 2}, {0.1f, 0}, {0.1f, 2}}) {
        SCOPED_TRACE(testing::Message() << secondsToReact << " s to react, upgrade level " << upgradeLevel);
        player.startOver();
        const auto play = [&](int level, int customers) {
            SCOPED_TRACE(testing::Message() << "level " << level);
            player.bootServices();
            upgradeEverything(player, plan.restaurant, upgradeLevel, level - 1);
            followTheHand(openShift(player, {level, 1, plan.isEvent}), customers, secondsToReact);
        };
        play(plan.first, static_cast<int>(plan.starts.size()));
        const auto guidedLevels = findFirst<Table>()->unlockItemTutorialLevels;
        for (const int level : guidedLevels)
            play(level, 1);

        for (const TutorialStep& step : tutorialSteps(plan.restaurant - 1))
            EXPECT_TRUE(step.id.starts_with(sideTargetTutorial) || player.save().has(step.flag.key()))
                << step.id << " never says " << step.hint;
    }
}

INSTANTIATE_TEST_SUITE_P(Restaurant, GuidedLevels, testing::Range(1, 15), testing::PrintToStringParamName());

TEST(SideTargets, EachIsExplainedByItsIconInTheFirstRestaurantUntilTheCookingStarts) {
    Player player;
    for (const int sideTarget : {1, 2, 3}) {
        openShift(player, {10}, [&](LevelDefinition& shift) { shift.sideTarget = sideTarget; });
        player.wait(1);
        EXPECT_TRUE(player.sees(sideTargetText[sideTarget]));
        EXPECT_EQ(Tutorial::instance->pointedAt, player.object("Side target"));
        player.tap(Tutorial::instance->objectsForTutorial.front());
        EXPECT_FALSE(player.sees(sideTargetText[sideTarget]));
    }
}

} // namespace
} // namespace marvoni
