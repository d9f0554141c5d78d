// Once the guide has led its beginner through a new dish, it leaves the kitchen to them: nothing of the lead stays up,
// and nothing more comes up in that shift.
#include "FollowingTheHand.h"

#include "core/GameConstants.h"
#include "engine/widgets/Text.h"
#include "levels/LevelPlan.h"
#include "playtest/Shifts.h"
#include "shift/Table.h"
#include "shift/customers/Customer.h"
#include "shift/customers/CustomerManager.h"
#include "tutorial/Tutorial.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace marvoni {
namespace {

/// Holds from the moment that a customer has had a dish.
std::function<bool()> hasHadADish(Ref<Table> table) {
    return [table, hasHad = false]() mutable {
        hasHad = hasHad || table->currentCoins > 0 ||
                 std::ranges::any_of(table->customerManager->customerOnTableList,
                                     [](Ref<Customer> customer) { return customer->dishesServed > 0; });
        return hasHad;
    };
}

class AfterTheLead : public testing::TestWithParam<int> {
protected:
    /// Plays the guided level from a save that has come that far, by the hand until its lead is over, then on to the
    /// shift's end by the automatic player. Says what of the guide was up after the lead, and when.
    std::string playOnAfterTheLead(bool isEvent, int level, int upgradeLevel) {
        player.startOver();
        player.bootServices();
        upgradeEverything(player, planOfLevel(isEvent, level).restaurant, upgradeLevel, level - 1);
        const auto table = openShift(player, {level, 1, isEvent});
        // A first level leads all its customers; an unlock level, its first.
        const bool isFirstLevel = table->isFirstLevelTutorial;
        const auto isServed = hasHadADish(table);
        const auto isOver = [&] {
            return !table->isLeadingBeginner || table->isGameCompleted || (!isFirstLevel && isServed());
        };
        const auto hints = followTheHand(player, isOver, {.handWaits = false});
        if (!isOver() || hints.empty())
            return "the lead never ended";
        if (table->isGameCompleted)
            return "";
        if (auto up = guideUp(); !up.empty())
            return up + " as the guided customer had their dish";
        player.wait(1);
        if (auto up = guideUp(); !up.empty())
            return up + " a second later";
        if (!player.waitUntil([&] { return !table->isLeadingBeginner; }, 60))
            return "the lead never ended";
        if (auto up = guideUp(); !up.empty())
            return up + " once the lead was over";
        // Where the last hint was, as a beginner taps it once more.
        const auto lastThing = hints.back().substr(hints.back().rfind(" on ") + 4);
        if (const auto thing = player.objects(lastThing); !thing.empty() && Player::canTap(thing.front()))
            player.tap(thing.front());
        player.wait(1);
        if (auto up = guideUp(); !up.empty())
            return up + " after a tap where the last hint was";

        const auto later = playOnWatchingTheGuide(player, table);
        return later.empty() ? "" : later + " later in the shift";
    }

    Player player;
};

TEST_P(AfterTheLead, NothingOfTheLeadStaysUpOrComesUpLaterInItsShift) {
    const LevelPlan& plan = planOfRestaurant(GetParam());
    player.bootServices();
    std::vector<int> levels{plan.first};
    openShift(player, {plan.first, 1, plan.isEvent});
    const auto unlockLevels = findFirst<Table>()->unlockItemTutorialLevels;
    levels.insert(levels.end(), unlockLevels.begin(), unlockLevels.end());
    for (const int level : levels) {
        SCOPED_TRACE(testing::Message() << (plan.isEvent ? "event" : "main") << " level " << level);
        const std::string up = playOnAfterTheLead(plan.isEvent, level, level % 3);
        EXPECT_EQ(up, "");
    }
}

struct PlateTap {
    const char* name;
    /// The step that has been shown, if any.
    std::string shown;
    bool putsHintAway;
};

// The steak plate puts the hint away once its step has been shown, in any dish: with lettuce, its key is the plate's
// own followed by the lettuce's.
TEST(APlatesTap, PutsTheHintAwayOnceItsStepHasBeenShownInAnyDish) {
    const PlateTap taps[] = {
        {"before the plate's step", "", false},
        {"after it, in the plain steak", table1SteakPlateToturial, true},
        {"after it, in the steak with lettuce", table1SteakPlateToturial + table1VegiCucumberToturial, true},
        {"after the tikka plate's step", table1TikkaPlateToturial, false},
    };
    /// Where the hint of the steak plate points.
    constexpr int steakPlateSlot = 2;
    for (const PlateTap& tap : taps) {
        SCOPED_TRACE(tap.name);
        Player player;
        openShift(player, {10});
        if (!tap.shown.empty())
            player.save().setInt(tap.shown, 1);
        Tutorial::typeWordOnDialogueOfCharacter("Tap on Steak.", 0);
        player.wait(1);
        player.tap(Tutorial::instance->objectsForTutorial.at(steakPlateSlot)->position());
        player.wait(1);
        EXPECT_NE(Tutorial::isShowingHint(), tap.putsHintAway);
    }
}

INSTANTIATE_TEST_SUITE_P(Restaurant, AfterTheLead, testing::Range(1, 15), testing::PrintToStringParamName());

} // namespace
} // namespace marvoni
