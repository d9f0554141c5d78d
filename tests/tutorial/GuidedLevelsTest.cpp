// The automatic player finds its own way when a hint is wrong. A beginner does not.
#include "core/GameConstants.h"
#include "core/LevelDefinition.h"
#include "engine/widgets/Image.h"
#include "levels/LevelPlan.h"
#include "playtest/Shifts.h"
#include "shift/Table.h"
#include "shift/hud/TimerOrCustomer.h"
#include "shift/kitchen/CookingItem.h"
#include "shift/screens/UiMAnager.h"
#include "tutorial/Chains.h"
#include "tutorial/Tutorial.h"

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
        std::vector<Ref<Object>> tappedBefore;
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
            // The raw item or the machine of the last two hints, once more.
            for (int back = 1; beginner.tapsAgain && taps % 2 == 1 && back <= 2 && back <= std::ssize(tappedBefore);
                 ++back) {
                const auto again = tappedBefore.end()[-back];
                // Where it lies on the screen, as a person taps it: whatever sits there now, such as a copy made since.
                if (again == slot || !again->isShown() || !Player::handlerAt(again->position()))
                    continue;
                player.tap(again->position());
                player.wait(1);
                ASSERT_EQ(tutorial.pointedAt, slot)
                    << "a tap on " << again->path() << " took the hand away from " << slot->path();
            }
            player.tap(slot->position());
            tappedBefore.push_back(slot);
        }
    }

    Player player;
};

TEST_P(GuidedLevels, TheHandAloneLeadsToEachNewDishAndShowsEveryHintOnTheWay) {
    const LevelPlan& plan = planOfRestaurant(GetParam());
    const Beginner beginners[] = {{0.5f, 0}, {3, 0}, {1.5f, 2}, {0.1f, 0}, {0.1f, 2}, {4, 2},       {5, 0},      {5, 2},
                                  {7, 0},    {8, 0}, {8, 2},    {15, 0},   {15, 2},   {2, 0, true}, {6, 2, true}};
    for (const Beginner& beginner : beginners) {
        SCOPED_TRACE(testing::Message() << beginner.secondsToReact << " s to react, upgrade level "
                                        << beginner.upgradeLevel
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

/// The grill's level that brings the cucumber, whose first job is guided and has a clock.
constexpr ShiftId cucumberLesson{3};

Ref<CookingItem> steakOnTheStove(Player& player) {
    for (const auto item : player.find<CookingItem>())
        if (item->occupiesStove)
            return item;
    return nullptr;
}

TEST(GuidedShift, WhatTheHandLeadsWaitsUnburntForASlowReaderButBurnsInAShiftThatIsNotLed) {
    for (const int level : {cucumberLesson.level, 2}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        const bool isLed = level == cucumberLesson.level;
        Player player;
        const auto table = openShift(player, {level});
        ASSERT_TRUE(player.waitUntil([&] { return player.canTap(player.object("Table1 Steak")); }));
        player.tap(player.object("Table1 Steak"));
        ASSERT_TRUE(steakOnTheStove(player));
        player.wait(60);
        EXPECT_EQ(table->isLeadingBeginner, isLed);
        EXPECT_NE(steakOnTheStove(player)->isBurnt, isLed);
    }
}

TEST(GuidedShift, AChainThatWaitsForSomethingGoneLetsTheBeginnerGo) {
    /// The steak's plate, where a tap does nothing while it is empty.
    constexpr int plateSlot = 2;
    for (const bool handStays : {false, true}) {
        SCOPED_TRACE(handStays ? "the hand rests on the empty plate" : "the hand is hidden");
        Player player;
        const auto table = openShift(player, cucumberLesson);
        const Tutorial& tutorial = *Tutorial::instance;
        ASSERT_TRUE(player.waitUntil([&] { return bool(tutorial.pointedAt); }));
        player.tap(tutorial.pointedAt);
        // The steak that the chain waits for is thrown away before it is done, and the next hint will never come.
        const auto steak = steakOnTheStove(player);
        ASSERT_TRUE(steak);
        steak->doFreeStove();
        steak->throwAway();
        if (handStays) {
            Tutorial::typeWordOnDialogueOfCharacter("Tap on Plate.", plateSlot);
            ASSERT_TRUE(Player::handlerAt(tutorial.pointedAt->position()));
            player.tap(tutorial.pointedAt->position());
            ASSERT_TRUE(tutorial.pointedAt);
        }
        player.wait(20);
        ASSERT_TRUE(table->isLeadingBeginner) << "it let go too soon";
        EXPECT_FALSE(table->uiManager->timerOrCustomer->isTimeRunning);

        player.wait(20);
        EXPECT_FALSE(table->isLeadingBeginner);
        EXPECT_FALSE(tutorial.pointedAt);
        EXPECT_TRUE(table->uiManager->timerOrCustomer->isTimeRunning);
        for (const auto slot : tutorial.objectsForTutorial) {
            if (slot && slot->image()) {
                EXPECT_TRUE(slot->image()->takesTaps) << slot->path();
            }
        }
    }
}

TEST(GuidedShift, ACustomerWhoseDishesWereAllShownIsLeftToTheBeginnerWithoutLettingGo) {
    Player player;
    const auto table = openShift(player, {1});
    // The first customers bring the grill's dishes, and the rest order them again.
    for (const TutorialStep& step : tutorialSteps(0))
        if (!step.id.starts_with(sideTargetTutorial))
            player.save().setInt(step.flag.key(), 1);
    player.wait(90);
    EXPECT_TRUE(table->isLeadingBeginner);
    EXPECT_EQ(table->customerCounter, 1);
}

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
