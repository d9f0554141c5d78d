// The automatic player finds its own way when a hint is wrong. A beginner does not.
#include "core/GameConstants.h"
#include "core/LevelDefinition.h"
#include "levels/LevelPlan.h"
#include "playtest/Shifts.h"
#include "shift/Table.h"
#include "tutorial/Chains.h"
#include "tutorial/Tutorial.h"
#include "engine/widgets/Text.h"

#include <gtest/gtest.h>

namespace marvoni {
namespace {

struct Beginner {
    float secondsToReact;
    /// Of the cards that are open by then.
    int upgradeLevel;
    /// Taps the thing of the hint before once more, now and then, before doing as the new hint says.
    bool tapsAgain = false;
};

class GuidedLevels : public testing::TestWithParam<int> {
protected:
    /// Taps only where the hand points, until that many customers have paid.
    void followTheHand(Ref<Table> table, int customers, const Beginner& beginner) {
        const Tutorial& tutorial = *Tutorial::instance;
        int coins = 0;
        const auto hasPaid = [&] { return table->currentCoins > coins; };
        Ref<Object> tappedBefore;
        for (int taps = 0; customers > 0; ++taps) {
            ASSERT_LT(taps, 25) << "the hand leads nowhere";
            ASSERT_TRUE(player.waitUntil([&] { return tutorial.pointedAt || hasPaid(); }, 60)) << "no hint comes";
            if (hasPaid()) {
                coins = table->currentCoins;
                --customers;
                continue;
            }
            const auto slot = tutorial.pointedAt;
            player.wait(beginner.secondsToReact);
            ASSERT_EQ(tutorial.pointedAt, slot) << "the hand did not wait on " << slot->path();
            if (beginner.tapsAgain && taps % 2 == 1 && tappedBefore && tappedBefore != slot && Player::canTap(tappedBefore)) {
                player.tap(tappedBefore);
                player.wait(1);
                ASSERT_EQ(tutorial.pointedAt, slot) << "a tap on " << tappedBefore->path() << " took the hand away from "
                                                    << slot->path();
            }
            if (getenv("GUIDE_TRACE")) { auto h = Player::handlerAt(slot->position()); printf("%.1f tap %s [%s] -> %s awaits %d leads %d level %d\n", beginner.secondsToReact, slot->path().c_str(), tutorial.textOfCharecter->text.c_str(), h ? h->path().c_str() : "-", tutorial.awaitsAnswer, table->isLeadingBeginner, table->levelNumber); }
            player.tap(slot->position());
            tappedBefore = slot;
        }
    }

    Player player;
};

TEST_P(GuidedLevels, TheHandAloneLeadsToEachNewDishAndShowsEveryHintOnTheWay) {
    const LevelPlan& plan = planOfRestaurant(GetParam());
    const Beginner beginners[] = {{0.5f, 0}, {3, 0},  {1.5f, 2}, {0.1f, 0}, {0.1f, 2},      {5, 0},
                                  {5, 2},    {8, 0},  {8, 2},    {15, 0},   {15, 2},        {2, 0, true},
                                  {6, 2, true}};
    for (const Beginner& beginner : beginners) {
        SCOPED_TRACE(testing::Message() << beginner.secondsToReact << " s to react, upgrade level " << beginner.upgradeLevel
                                        << (beginner.tapsAgain ? ", tapping things again" : ""));
        player.startOver();
        const auto play = [&](int level, int customers) {
            SCOPED_TRACE(testing::Message() << "level " << level);
            player.bootServices();
            upgradeEverything(player, plan.restaurant, beginner.upgradeLevel, level - 1);
            followTheHand(openShift(player, {level, 1, plan.isEvent}), customers, beginner);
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
