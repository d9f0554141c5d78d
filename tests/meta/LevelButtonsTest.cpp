/*
 * Drives the level buttons, key gates, gift boxes and route bar of the maps as a player would.
 * Each test writes progress into the save, opens a map, taps, and checks both what is on the
 * screen and what was saved back. The save is what carries state from one opening of a map to the
 * next, so several tests open the same map twice to prove that something happens once, or is
 * remembered.
 */
#include "meta/OnTheMap.h"

#include "core/GameEconomy.h"
#include "meta/MapScenes.h"
#include "meta/map/Level.h"

namespace marvoni {
namespace {

class LevelButtons : public OnTheMap {
protected:
    /// Completes the levels up to there, and opens the boxes among them.
    void reach(int level, int keys) {
        set("LevelNumber", level);
        set("KeyValueOfResturent", keys);
        // The boxes stand at 16, 36, 56 and so on, so reach(33, ...) opens only box 16, and
        // reach(15, ...) leaves it closed for the gift box test. A box left closed would hide the
        // levels that it holds.
        for (int box = 16; box <= level; box += 20)
            set("isThisGiftWithNmaeOpen" + std::to_string(box), 1);
    }
    // Polls for up to two seconds, so a caller that expects no reward waits out the whole time.
    bool rewardFlies() {
        return player.waitUntil([&] { return player.object("Flying coins")->child(0)->isShown(); }, 2);
    }
};

TEST_F(LevelButtons, EveryMapShowsItsLevelsInOrderWithTheirRestaurantsAndReachableGates) {
    int level = 0;
    for (const MapScene& map : mapScenes) {
        // The count runs on from map to map and starts again only here, because the event numbers
        // its own levels from 1. This relies on mapScenes listing the event's maps after the main
        // ones.
        if (map.name == "Event 1") {
            selectEvent(0);
            level = 0;
        }
        openMap(map.name);
        map.isEvent ? economy().loadEvent1Data() : economy().loadGameData();
        for (const auto& button : findAll<Level>()) {
            // Stops at the first wrong number, since every later button would be off as well.
            ASSERT_EQ(button->levelNumber, ++level) << map.name;
            ASSERT_TRUE(economy().initializeData(level, 1)) << map.name << " " << level;
            // gpNumber counts from zero and the scenes from one: gpNumber 0 is "Table 1".
            EXPECT_EQ(button->sceneName, "Table " + std::to_string(economy().gpNumber + 1));
            // A gate may ask for no more keys than there are levels before it: level 21 for 20 at
            // the most.
            EXPECT_LT(button->requiredKeys, level);
        }
        // Catches buttons missing at the end of a map, which the loop cannot notice.
        EXPECT_EQ(level, map.lastLevel);
    }
}

TEST_F(LevelButtons, OfferTheNextJobOfCompletedLevelsAndOneNewLevel) {
    // Levels 1 to 3 are done and 4 is the new one. The counters set next decide the job on offer:
    // none saved for level 1 gives job 2, a 2 for level 2 gives job 3, and the untouched level 4
    // starts at job 1.
    reach(3, 0);
    set("LevelNumberSubLevelsOfResturent2", 2);
    set("LevelNumberSubLevelsOfResturent3", 3);
    openMap();
    for (const auto& [button, words] :
         {std::pair{"Levels/1", "LEVEL 1 - 2"}, {"Levels/2", "LEVEL 2 - 3"}, {"Levels/4", "LEVEL 4 - 1"}}) {
        press(button);
        EXPECT_TRUE(player.sees(words));
        press("Target screen/Close");
    }
    EXPECT_EQ(get("selectedLevelNumber"), 4);
    EXPECT_EQ(player.save().getString("ActiveSceneNameIs_"), "Table 1");

    // Level 3 has its counter at 3 and level 5 lies beyond the new one, so neither may open the
    // target screen or move the selection away from 4.
    press("Levels/3");
    press("Find a job");
    player.tap(player.object("Levels/5")->position());
    EXPECT_FALSE(isShown("Target screen"));
    EXPECT_EQ(get("selectedLevelNumber"), 4);
}

TEST_F(LevelButtons, AKeyOrALetterIsCreditedOnce) {
    reach(2, 0);
    set("GotKeyOfLevel2", 1);
    openMap();
    // The second opening would credit the key again if the "isAdded" mark were not honoured.
    openMap();
    EXPECT_EQ(get("KeyValueOfResturent"), 1);
    EXPECT_EQ(get("GotKeyOfLevelisAdded of2"), 1);
    EXPECT_TRUE(isShown("Levels/1/Key"));
    EXPECT_FALSE(isShown("Levels/2/Key"));

    // The event's letters have a counter of their own, and the main road's keys must stay at 1.
    selectEvent(1);
    set("GotLetterOfEventLevelEVENT_11", 1);
    openMap("Event 1");
    openMap("Event 1");
    EXPECT_EQ(get("LetterValueOfEventsEVENT_1"), 1);
    EXPECT_EQ(get("GotLetterOfEventLevelisAdded ofEVENT_11"), 1);
    EXPECT_EQ(get("KeyValueOfResturent"), 1);
}

TEST_F(LevelButtons, AGateAsksForKeysBeforeEnergyAndCountsAGiftsOwnKey) {
    // The 12 saved keys become 13 on opening, because level 18 of the opened box brings its own.
    reach(20, 12);
    set("firstTimeGiveAssets", 1);
    openMap();
    press("Levels/21");
    EXPECT_TRUE(player.sees("You need 14 keys to play this level, You've 13 keys"));
    EXPECT_FALSE(isShown("Get energy"));

    // With both marks of level 18 gone its key is credited anew, which lifts 13 to the 14 that the
    // gate wants.
    player.save().remove("GotKeyOfLevel18");
    player.save().remove("GotKeyOfLevelisAdded of18");
    set("TotalEnergyOfTheGame", 1);
    openMap();
    EXPECT_TRUE(player.sees("14/14"));
    press("Levels/21");
    EXPECT_TRUE(player.sees("LEVEL 21 - 1"));
}

TEST_F(LevelButtons, AnEventGateCountsLetters) {
    // The 40 keys would satisfy the gate's 29, so the refusal shows that only the 2 letters count
    // here.
    reach(60, 40);
    selectEvent(40);
    set("LetterValueOfEventsEVENT_1", 2);
    openMap("Event 1");
    press("Levels/41");
    EXPECT_TRUE(player.sees("You need 29 keys to play this level, You've 2 keys"));
}

TEST_F(LevelButtons, AGiftBoxHoldsItsLevelsBackUntilTheCountIsReached) {
    reach(15, 10);
    openMap();
    EXPECT_TRUE(player.sees("10/11"));
    EXPECT_FALSE(isShown("Levels/16"));
    press("Gift box 16");
    EXPECT_TRUE(player.sees("Still to find"));

    set("KeyValueOfResturent", 11);
    openMap();
    // The opening is saved at once, while the levels appear only after the box has finished its
    // animation.
    EXPECT_EQ(get("isThisGiftWithNmaeOpen16"), 1);
    EXPECT_FALSE(isShown("Levels/18"));
    player.wait(1.2f);
    EXPECT_FALSE(isShown("Gift box 16"));
    const Vec2 landed = player.object("Levels/18")->localPosition();
    press("Levels/16");
    EXPECT_TRUE(player.sees("LEVEL 16 - 1"));

    // Opened directly and stepped once, as the helper's half second of waiting could hide a late
    // arrival: a box opened earlier must have its levels in place from the start.
    player.open(firstMap);
    player.step();
    EXPECT_TRUE(isShown("Levels/18"));
    EXPECT_EQ(player.object("Levels/18")->localPosition(), landed);
}

TEST_F(LevelButtons, ALetterBoxStaysAsAnOpenBox) {
    selectEvent(15);
    set("LetterValueOfEventsEVENT_1", 11);
    openMap("Event 1");
    player.wait(1.5f);
    EXPECT_EQ(get("isThisEventGiftWithNmaeOpenEVENT_116"), 1);
    EXPECT_TRUE(isShown("Gift box 16"));
    EXPECT_FALSE(isShown("Gift box 16/Count"));
    press("Levels/16");
    EXPECT_TRUE(player.sees("LEVEL 16 - 1"));
}

TEST_F(LevelButtons, TheMapRestsAtTheNextLevelOrAtTheOneJustWon) {
    reach(33, 30);
    openMap();
    // 640 is the middle of a screen 1280 wide.
    EXPECT_NEAR(player.object("Levels/34")->position().x, 640, 2);

    set("ReadyCoinsAndGemsAnimationPlay", 1);
    set("selectedLevelNumber", 5);
    // With a reward pending the map rests at the selected level 5, not at the next level 34, and
    // uses the request up.
    openMap();
    EXPECT_NEAR(player.object("Levels/5")->position().x, 640, 2);
    EXPECT_TRUE(rewardFlies());
    EXPECT_EQ(get("ReadyCoinsAndGemsAnimationPlay"), 0);
}

TEST_F(LevelButtons, NoRewardFliesFromALevelOfAnotherMap) {
    selectEvent(3);
    // None of these is a level of "Event 1". The request must still be cleared, or it would fire
    // on a later map.
    for (const int selected : {0, 111, 360}) {
        set("ReadyCoinsAndGemsAnimationPlay", 1);
        set("selectedLevelNumber", selected);
        openMap("Event 1");
        EXPECT_FALSE(rewardFlies());
        EXPECT_EQ(get("ReadyCoinsAndGemsAnimationPlay"), 0);
    }
}

TEST_F(LevelButtons, AReplayWaitsForEnergyButNotAcrossARestartOrOnAnotherMap) {
    const auto askForReplay = [&] {
        openMap();
        press("Levels/1");
        set("shouldTargetScreenOn", 1);
    };
    askForReplay();
    set("TotalEnergyOfTheGame", 0);
    // Without energy the request is kept, not dropped, so the next opening with 1 energy can still
    // honour it.
    openMap();
    EXPECT_FALSE(isShown("Target screen"));
    set("TotalEnergyOfTheGame", 1);
    openMap();
    EXPECT_TRUE(player.sees("LEVEL 1 - 1"));
    press("Target screen/Play");
    EXPECT_TRUE(arrivesAt("Table 1"));

    askForReplay();
    player.quit();
    openMap();
    EXPECT_FALSE(isShown("Target screen"));
    EXPECT_EQ(get("shouldTargetScreenOn"), 0);

    // The request was made for the main road's level 1, and the event has a level 1 too, so it
    // must lapse here.
    askForReplay();
    selectEvent(0);
    openMap("Event 1");
    EXPECT_FALSE(isShown("Target screen"));
    EXPECT_EQ(get("shouldTargetScreenOn"), 0);
}

TEST_F(LevelButtons, AReplayThatWaitedForEnergyIsNotOfferedAfterAnotherShift) {
    openMap();
    set("shouldTargetScreenOn", 1);
    press("Levels/1");
    // Starting a shift settles the pending request, so coming back must not bring the screen up.
    press("Target screen/Play");
    ASSERT_TRUE(arrivesAt("Table 1"));
    openMap();
    EXPECT_FALSE(isShown("Target screen"));
}

TEST_F(LevelButtons, TheRouteBarScrollsToARestaurantOrWhereItIsDragged) {
    openMap();
    press("To coffee_house");
    EXPECT_NEAR(player.object("Levels/81")->position().x, 416, 4);
    press("To fish_shack");
    EXPECT_NEAR(player.object("Levels/21")->position().x, 416, 4);

    const Vec2 knob = player.object("Route knob")->position();
    // Dragging the knob almost to the right edge must bring level 120, at the far end of this map,
    // into view.
    player.drag(knob, {1270, knob.y});
    EXPECT_LT(player.object("Levels/120")->position().x, 1280);
}

} // namespace
} // namespace marvoni
