// A beginner who leaves a guided shift and comes back is led again from the start, until the lead is finished.
#include "FollowingTheHand.h"

#include "core/GameConstants.h"
#include "core/LevelDefinition.h"
#include "engine/widgets/Text.h"
#include "levels/LevelPlan.h"
#include "meta/MapScenes.h"
#include "meta/map/Level.h"
#include "playtest/AutoPlayer.h"
#include "playtest/Saves.h"
#include "playtest/Shifts.h"
#include "playtest/Traveller.h"
#include "shift/Table.h"
#include "shift/hud/TimerOrCustomer.h"
#include "shift/kitchen/CookingItem.h"
#include "shift/screens/Dialog.h"
#include "shift/screens/ShiftScreen.h"
#include "tutorial/Tutorial.h"

#include <gtest/gtest.h>

namespace marvoni {
namespace {

class LeavingAGuidedShift : public testing::Test {
protected:
    std::string awaitHint() {
        EXPECT_TRUE(player.waitUntil([] { return !hintUp().empty(); }, 60)) << "no hint comes";
        return hintUp();
    }

    /// Taps where the hand points, that many times.
    void followTheHand(int taps) {
        marvoni::followTheHand(player, [] { return false; }, {.taps = taps});
    }

    /// Follows the hand until the customer who is led has paid.
    void serveTheGuidedCustomer(Ref<Table> table) { marvoni::followTheHand(player, havePaid(table)); }

    /// Escape, "Give up?", Leave, and on to the map.
    void leave() {
        const std::string shift = sceneName();
        player.back();
        ASSERT_TRUE(player.waitUntil([&] { return isDialogOpen(player.object("Exit")); }));
        Traveller(player).press("Exit/Leave");
        Traveller(player).waitFor("the map", [&] { return sceneName() != shift && findFirst<Level>(); });
    }

    Ref<Table> reopenFromTheMap(const ShiftId& shift) {
        Traveller traveller(player);
        const auto button = player.object("Road/" + std::to_string(shift.level));
        traveller.pressUntil(button, [&] { return isDialogOpen(player.object("Target screen")); });
        traveller.press("Target screen/Play");
        traveller.arriveAt(planOfLevel(shift.isEvent, shift.level).sceneName());
        return findFirst<Table>();
    }

    /// As a player who has come that far opens it from the map for the first time.
    Ref<Table> openAfresh(const ShiftId& shift, const std::function<void(LevelDefinition&)>& change = {}) {
        player.startOver();
        const int levelsDone = shift.level - 1;
        writeSave(player, {.mainLevels = shift.isEvent ? 0 : levelsDone,
                           .eventLevels = shift.isEvent ? levelsDone : 0,
                           .isInEvent = shift.isEvent});
        return openShift(player, shift, change);
    }

    static bool isClockRunning(Ref<Table> table) { return table->uiManager->timerOrCustomer->isTimeRunning; }

    Player player;
};

struct LeftLesson {
    const char* name;
    ShiftId shift;
    /// Served by the hand before leaving.
    int customersServed;
    /// Then the hand followed that many taps.
    int taps;
    /// Rather than give up, the player closes the game and starts it again.
    bool closesTheGame = false;
};

TEST_F(LeavingAGuidedShift, ALeadThatWasLeftIsLedAgainFromItsFirstHint) {
    const LeftLesson lessons[] = {
        {"the grill's cucumber, after the first tap", {3}, 0, 1},
        {"the grill's cucumber, on its last hint", {3}, 0, 3},
        {"the hot dogs' second dish, after the first tap", {51, 1, true}, 0, 1},
        {"the open kitchen's first level, after the first tap", {111, 1, true}, 0, 1},
        {"the grill's first level, at its second customer", {1}, 1, 1},
        {"the grill's cucumber, the game closed after the first tap", {3}, 0, 1, true},
    };
    for (const LeftLesson& lesson : lessons) {
        SCOPED_TRACE(lesson.name);
        auto table = openAfresh(lesson.shift);
        const std::string firstHint = awaitHint();
        for (int served = 0; served < lesson.customersServed; ++served)
            serveTheGuidedCustomer(table);
        followTheHand(lesson.taps);
        if (lesson.closesTheGame) {
            player.quit();
            player.open(mainMapFor(lesson.shift.level - 1)->name);
        } else {
            leave();
        }

        table = reopenFromTheMap(lesson.shift);
        EXPECT_EQ(awaitHint(), firstHint);
        EXPECT_TRUE(table->isLeadingBeginner);
        EXPECT_FALSE(isClockRunning(table));
        serveTheGuidedCustomer(table);
        EXPECT_FALSE(isClockRunning(table)) << "the clock ran before the customer who is led was served";
        const bool hasClock =
            table->targetLTime > 0 && lesson.shift.level != planOfLevel(lesson.shift.isEvent, lesson.shift.level).first;
        if (hasClock) {
            EXPECT_TRUE(player.waitUntil([&] { return isClockRunning(table); }, 10))
                << "the clock never runs once the lead is over";
        }
    }
}

/// The grill's level that brings the cucumber.
constexpr ShiftId cucumberLesson{3};

struct FinishedLead {
    const char* name;
    enum End { served, letGo, allServed } end;
};

TEST_F(LeavingAGuidedShift, ALeadThatIsFinishedIsNeverLedAgain) {
    const FinishedLead leads[] = {{"its customer served", FinishedLead::served},
                                  {"the guide let go", FinishedLead::letGo},
                                  {"all customers of a first level served", FinishedLead::allServed}};
    for (const FinishedLead& lead : leads) {
        SCOPED_TRACE(lead.name);
        const ShiftId shift = lead.end == FinishedLead::allServed ? ShiftId{1} : cucumberLesson;
        auto table = openAfresh(shift);
        const std::string firstHint = awaitHint();
        switch (lead.end) {
        case FinishedLead::served:
            serveTheGuidedCustomer(table);
            break;
        case FinishedLead::letGo:
            // The steak that the chain waits for is thrown away before it is done, and the guide lets go.
            followTheHand(1);
            for (const auto item : player.find<CookingItem>()) {
                if (item->occupiesStove) {
                    item->doFreeStove();
                    item->throwAway();
                }
            }
            ASSERT_TRUE(player.waitUntil([&] { return !table->isLeadingBeginner; }, 60));
            break;
        case FinishedLead::allServed:
            // Its later customers order dishes that were shown already.
            serveTheGuidedCustomer(table);
            EXPECT_TRUE(autoplay(player).won);
            break;
        }
        if (lead.end == FinishedLead::allServed) {
            table = openShift(player, shift);
        } else {
            leave();
            table = reopenFromTheMap(shift);
        }
        player.wait(10);
        EXPECT_FALSE(table->isLeadingBeginner);
        EXPECT_NE(hintUp(), firstHint);
    }
}

TEST_F(LeavingAGuidedShift, TheSideTargetsHintComesBackWithTheLeadThatShowedItAndNowhereElse) {
    const auto nobodyAngry = [](LevelDefinition& shift) { shift.sideTarget = SideTarget::nobodyAngry; };
    openAfresh(cucumberLesson, nobodyAngry);
    player.wait(1);
    ASSERT_TRUE(player.sees(sideTargetText[SideTarget::nobodyAngry]));
    followTheHand(1);
    leave();

    // A shift that is not led, meanwhile.
    openShift(player, {10}, nobodyAngry);
    player.wait(1);
    EXPECT_FALSE(player.sees(sideTargetText[SideTarget::nobodyAngry]));

    openShift(player, cucumberLesson, nobodyAngry);
    player.wait(1);
    EXPECT_TRUE(player.sees(sideTargetText[SideTarget::nobodyAngry]));
    EXPECT_TRUE(findFirst<Table>()->isLeadingBeginner);
}

} // namespace
} // namespace marvoni
