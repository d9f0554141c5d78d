// The automatic player finds its own way when a hint is wrong. A beginner does not.
#include "FollowingTheHand.h"

#include "core/GameConstants.h"
#include "core/LevelDefinition.h"
#include "engine/Random.h"
#include "engine/objects/Registry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "levels/LevelPlan.h"
#include "playtest/AutoPlayer.h"
#include "playtest/Shifts.h"
#include "shift/Table.h"
#include "shift/customers/Customer.h"
#include "shift/customers/CustomerManager.h"
#include "shift/hud/TimerOrCustomer.h"
#include "shift/kitchen/CookingItem.h"
#include "shift/kitchen/ItemManager.h"
#include "shift/kitchen/OrderServingScript.h"
#include "shift/screens/Dialog.h"
#include "shift/screens/UiMAnager.h"
#include "tutorial/Chains.h"
#include "tutorial/Tutorial.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <set>

namespace marvoni {
namespace {

/// Longer than the guide waits before it lets go of a beginner who has no way on.
constexpr float longestStall = 35;

/// Whether the chain step belongs to the dish: its own id, or the id that its made product sends on reaching its cup.
bool isOfDish(const TutorialStep& step, const std::string& dish) {
    const std::string_view id = step.id;
    return id.starts_with(dish) &&
           (id.size() == dish.size() || id.substr(dish.size()) == "_Click" || id.substr(dish.size()) == "_CLICK");
}

struct Beginner {
    float secondsToReact;
    /// Of the cards that are open by then.
    int upgradeLevel;
    /// Taps the thing of the hint before once more, now and then, before doing as the new hint says.
    bool tapsAgain = false;
};

class GuidedLevels : public testing::TestWithParam<int> {
protected:
    /// A beginner who, before each tap on the hand, taps 0 to 3 things at random among all that takes taps in the
    /// kitchen, at paces of 0.1 s up to the play's own. The play ends with the guided customers served by the hand
    /// and every hint of their dishes shown, or with the guide let go and the automatic player ending the shift.
    void wander(Ref<Table> table, int customers, Random& random, float pace) {
        const Tutorial& tutorial = *Tutorial::instance;
        int coins = 0;
        std::set<std::string> dishes;
        int hintsSeen = -1;
        bool handTapped = false;
        /// A dish that the beginner served by a tap off the hand was not led there.
        bool servedOnTheirOwn = false;
        float stalled = 0;
        // Plays on for that long, and fails once the beginner has had no way on for too long.
        const auto pass = [&](float seconds) {
            for (float passed = 0, step = 0; passed < seconds && table->isLeadingBeginner; passed += step) {
                step = std::min(0.25f, seconds - passed);
                player.wait(step);
                for (const auto customer : table->customerManager->customerOnTableList)
                    if (customer->isWaiting)
                        dishes.insert(customer->orderID.begin(), customer->orderID.end());
                if (std::exchange(hintsSeen, tutorial.hintsShown) != tutorial.hintsShown)
                    handTapped = false;
                const auto slot = tutorial.pointedAt;
                const bool isWaited = std::ranges::any_of(table->customerManager->customerOnTableList,
                                                          [](Ref<Customer> each) { return each->isWaiting; });
                const bool hasWayOn =
                    Tutorial::isShowingHint() && slot && !handTapped && Player::handlerAt(slot->position());
                stalled = isWaited && !hasWayOn && table->currentCoins == coins ? stalled + step : 0;
                if (stalled >= longestStall) {
                    ADD_FAILURE() << "no way on for " << longestStall << " s on level " << table->levelName("-")
                                  << (Tutorial::isShowingHint() ? ": the hint reads \"" : ": the last hint read \"")
                                  << tutorial.textOfCharecter->text << "\", the hand is "
                                  << (slot ? "on " + slot->path() : "hidden");
                    return false;
                }
            }
            return true;
        };
        const auto wait = [&] { return pass(random.between(0.1f, pace)); };

        // A first level ends as its last customer pays, and two may pay while the beginner dawdles.
        for (float played = 0; customers > 0 && table->isLeadingBeginner && !table->isGameCompleted; played += 0.25f) {
            if (!pass(0.25f))
                return;
            if (table->currentCoins > coins) {
                coins = table->currentCoins;
                --customers;
                continue;
            }
            ASSERT_FALSE(table->hasEnded) << "level " << table->levelName("-") << " ended before its customers paid";
            ASSERT_LT(played, longestShift) << "level " << table->levelName("-") << " never ends";
            const auto slot = tutorial.pointedAt;
            if (!slot || handTapped || !Tutorial::isShowingHint()) {
                // Nothing seems to happen: now and then the beginner taps the hinted thing once more.
                if (slot && random.chance(0.2f) && Player::handlerAt(slot->position()) && wait())
                    player.tap(slot->position());
                continue;
            }
            const int hint = tutorial.hintsShown;
            for (int wanders = random.below(0, 4); wanders > 0; --wanders) {
                if (!wait())
                    return;
                if (const auto other = somethingToTap(table, random)) {
                    const auto tapped = Player::handlerAt(*other);
                    player.tap(*other);
                    const auto dish = tapped ? tapped->get<OrderServingScript>() : nullptr;
                    servedOnTheirOwn |= dish && dish->isSentToCustomer;
                }
            }
            if (!wait())
                return;
            if (tutorial.hintsShown != hint || tutorial.pointedAt != slot)
                continue;
            // Where nothing takes the tap, such as an empty holder, the hand's thing has not been tapped yet.
            handTapped = bool(Player::handlerAt(slot->position()));
            player.tap(slot->position());
            if (random.chance(0.15f))
                player.tap(slot->position());
        }
        // The lead ends as its last customer pays: until then, only letting go ends it.
        if (table->currentCoins > coins)
            --customers;
        if (customers > 0 && !table->isGameCompleted) {
            EXPECT_FALSE(table->isLeadingBeginner);
            const ShiftResult result = autoplay(player);
            EXPECT_TRUE(result.won || result.note.starts_with("side target"))
                << "after the guide let go of level " << table->levelName("-") << ": " << result.note;
            return;
        }
        if (servedOnTheirOwn)
            return;
        for (const TutorialStep& step : tutorialSteps(table->gpNumber))
            for (const auto& dish : dishes)
                EXPECT_TRUE(!isOfDish(step, dish) || player.save().has(step.flag.key()))
                    << "level " << table->levelName("-") << " served " << dish << " without \"" << step.hint << '"';
    }

    /// A point on something in the kitchen that takes taps now.
    std::optional<Vec2> somethingToTap(Ref<Table> table, Random& random) {
        const auto kitchen = table->itemManager->object();
        std::vector<Vec2> points;
        std::set<Object*> seen;
        for (const auto each : player.find<Component>()) {
            const auto object = each->object();
            if (!each->type().implementation->handlesTaps || !object->isWithin(kitchen) ||
                !seen.insert(object.get()).second)
                continue;
            if (const auto point = Player::pointOn(object); point && Rect{{}, screenSize}.contains(*point))
                points.push_back(*point);
        }
        if (points.empty())
            return std::nullopt;
        return points[random.below(0, static_cast<int>(points.size()))];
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
            const auto table = openShift(player, {level, 1, plan.isEvent});
            followTheHand(player, havePaid(table, customers),
                          {.secondsToReact = beginner.secondsToReact, .tapsAgain = beginner.tapsAgain});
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

/// The beginners who play many seeds on every guided level. The sanitizer run leaves them out, as it does the sweeps.
class Beginners : public GuidedLevels {};

/// Beyond the first ones, seeds of a wider sweep that once stranded a beginner: in the bistro, a new hint on an empty
/// grill came after the hand had rested on an empty holder for 28 s, and the guide began its count again.
constexpr int strandedOnceSeeds[] = {49, 62, 120};

// Seeded, so that a failure can be played again: the seed, the cards and the pace are in its trace.
TEST_P(Beginners, AWanderingBeginnerIsNeverStranded) {
    const LevelPlan& plan = planOfRestaurant(GetParam());
    std::vector<int> seeds(30);
    std::iota(seeds.begin(), seeds.end(), 1);
    seeds.insert(seeds.end(), std::begin(strandedOnceSeeds), std::end(strandedOnceSeeds));
    for (const int seed : seeds) {
        Random random(static_cast<std::uint64_t>(GetParam()) * 1000 + seed);
        player.startOver();
        const auto play = [&](int level, int customers) {
            const int upgradeLevel = random.below(0, 3);
            const float pace = random.between(0.1f, 20);
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", level " << level << ", upgrade level "
                                            << upgradeLevel << ", up to " << pace << " s a tap");
            player.bootServices();
            upgradeEverything(player, plan.restaurant, upgradeLevel, level - 1);
            wander(openShift(player, {level, 1, plan.isEvent}), customers, random, pace);
        };
        play(plan.first, static_cast<int>(plan.starts.size()));
        const auto guidedLevels = findFirst<Table>()->unlockItemTutorialLevels;
        for (const int level : guidedLevels)
            play(level, 1);
    }
}

// Leaves by the back key and Leave after a few taps on the hand, and opens the level again.
TEST_P(Beginners, ABeginnerWhoLeavesIsLedAgainFromTheFirstHintWhenTheLevelOpensAgain) {
    const LevelPlan& plan = planOfRestaurant(GetParam());
    constexpr int seeds = 4;
    for (int seed = 1; seed <= seeds; ++seed) {
        Random random(static_cast<std::uint64_t>(GetParam()) * 1000 + 500 + seed);
        player.startOver();
        const auto play = [&](int level, int customers) {
            const int upgradeLevel = random.below(0, 3);
            const float pace = random.between(0.1f, 20);
            const int taps = random.below(1, 6);
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << ", level " << level << ", upgrade level " << upgradeLevel << ", up to "
                         << pace << " s a tap, leaving after " << taps << " taps");
            player.bootServices();
            upgradeEverything(player, plan.restaurant, upgradeLevel, level - 1);
            const auto firstHint = [&] {
                const bool comes = player.waitUntil([] { return bool(Tutorial::instance->pointedAt); }, 60);
                return comes
                           ? Tutorial::instance->textOfCharecter->text + " on " + Tutorial::instance->pointedAt->path()
                           : "no hint";
            };
            auto table = openShift(player, {level, 1, plan.isEvent});
            const auto hint = firstHint();
            for (int tapped = 0; tapped < taps && table->isLeadingBeginner; ++tapped) {
                const Tutorial& tutorial = *Tutorial::instance;
                const auto hasHint = [&] { return tutorial.pointedAt && tutorial.awaitsAnswer; };
                if (!player.waitUntil([&] { return hasHint() || !table->isLeadingBeginner; }, 60) || !hasHint())
                    break;
                player.wait(random.between(0.1f, pace));
                player.tap(tutorial.pointedAt->position());
            }
            // A lead that is over, its customer served or the beginner let go, is never led again.
            const bool isLedStill = table->isLeadingBeginner;
            player.back();
            ASSERT_TRUE(player.waitUntil([&] { return isDialogOpen(table->uiManager->exitDialogue); }, 10));
            player.wait(1);
            player.tap("Leave");
            ASSERT_TRUE(player.waitUntil([&] { return findFirst<Table>() == nullptr; }, 10));

            table = openShift(player, {level, 1, plan.isEvent});
            EXPECT_EQ(table->isLeadingBeginner, isLedStill) << "level " << level;
            if (isLedStill) {
                EXPECT_EQ(firstHint(), hint);
            }
            wander(table, customers, random, pace);
        };
        play(plan.first, static_cast<int>(plan.starts.size()));
        const auto guidedLevels = findFirst<Table>()->unlockItemTutorialLevels;
        for (const int level : guidedLevels)
            play(level, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Restaurant, GuidedLevels, testing::Range(1, 15), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(LongRestaurant, Beginners, testing::Range(1, 15), testing::PrintToStringParamName());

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
        EXPECT_EQ(playOnWatchingTheGuide(player, table), "") << "came up once the guide had let go";
    }
}

TEST(GuidedShift, AFirstLevelWithNoWayOnOpensItsKitchenAndKeepsItsOneCustomerAtATimeWithoutAClock) {
    Player player;
    const auto table = openShift(player, {1});
    // The first customers bring the grill's dishes, and the rest order them again: no hint is left to show.
    for (const TutorialStep& step : tutorialSteps(0))
        if (!step.id.starts_with(sideTargetTutorial))
            player.save().setInt(step.flag.key(), 1);
    ASSERT_TRUE(player.waitUntil([&] { return !table->customerManager->customerOnTableList.empty(); }));
    player.wait(20);
    ASSERT_TRUE(table->isLeadingBeginner) << "it let go too soon";

    player.wait(20);
    EXPECT_FALSE(table->isLeadingBeginner);
    EXPECT_EQ(table->customerCounter, 1);
    EXPECT_FALSE(table->uiManager->timerOrCustomer->isTimeRunning);
    for (const auto slot : Tutorial::instance->objectsForTutorial) {
        if (slot && slot->image()) {
            EXPECT_TRUE(slot->image()->takesTaps) << slot->path();
        }
    }
    const ShiftResult result = autoplay(player);
    EXPECT_TRUE(result.won) << result.note;
}

struct TapElsewhere {
    int restaurant;
    int level;
    int upgradeLevel;
    /// The hint, by its slot, while which the slot of an earlier hint is tapped once more where it lies on the screen.
    int whileSlot;
    int againSlot;
    /// Where something made by that tap will lie and be tapped too, or -1.
    int thenSlot;
    /// The hand's next tap finds the dish that the hand leads full, and its hint stays up. Otherwise the hand leads on
    /// to the customer paying.
    bool handStays;
};

/// Two bowls, one, and several sushi plates; the taps of the beginners who were stranded so.
const TapElsewhere tapsElsewhere[] = {{7, 162, 2, 21, 7, -1, true},
                                      {7, 162, 0, 21, 7, -1, true},
                                      {7, 184, 2, 22, 7, -1, true},
                                      {11, 247, 2, 11, 8, 9, false},
                                      {11, 266, 2, 14, 8, 9, false}};

TEST(GuidedShift, WhatHappensElsewhereNeitherMovesTheChainNorPutsItsHintAway) {
    for (const TapElsewhere& taps : tapsElsewhere) {
        SCOPED_TRACE(testing::Message() << "level " << taps.level << ", upgrade level " << taps.upgradeLevel);
        Player player;
        player.bootServices();
        upgradeEverything(player, taps.restaurant, taps.upgradeLevel, taps.level - 1);
        const auto table = openShift(player, {taps.level});
        const Tutorial& tutorial = *Tutorial::instance;
        const auto slot = [&](int index) { return tutorial.objectsForTutorial.at(index); };
        for (int hints = 0; tutorial.pointedAt != slot(taps.whileSlot); ++hints) {
            ASSERT_LT(hints, 10);
            ASSERT_TRUE(player.waitUntil([&] { return tutorial.pointedAt && tutorial.awaitsAnswer; }, 60));
            player.tap(tutorial.pointedAt->position());
            player.wait(1);
        }
        const auto hint = tutorial.textOfCharecter->text;
        player.tap(slot(taps.againSlot)->position());
        if (taps.thenSlot >= 0) {
            const auto holder = slot(taps.thenSlot);
            ASSERT_TRUE(player.waitUntil(
                [&] {
                    const auto there = Player::handlerAt(holder->position());
                    return there && there != holder;
                },
                60));
            player.tap(holder->position());
        }
        player.wait(1);
        const auto handStaysOnItsHint = [&] {
            EXPECT_TRUE(Tutorial::isShowingHint());
            EXPECT_EQ(tutorial.pointedAt, slot(taps.whileSlot));
            EXPECT_EQ(tutorial.textOfCharecter->text, hint);
        };
        handStaysOnItsHint();
        // The beginner does as the hint says. Where that finds no room on the dish that the hand leads, the hint stays.
        player.tap(slot(taps.whileSlot)->position());
        player.wait(1);
        if (taps.handStays) {
            handStaysOnItsHint();
            continue;
        }
        for (int hints = 0; table->currentCoins == 0; ++hints) {
            ASSERT_LT(hints, 10) << "the hand leads nowhere";
            ASSERT_TRUE(player.waitUntil(
                [&] { return (tutorial.pointedAt && tutorial.awaitsAnswer) || table->currentCoins; }, 60));
            if (table->currentCoins == 0)
                player.tap(tutorial.pointedAt->position());
            player.wait(1);
        }
    }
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
