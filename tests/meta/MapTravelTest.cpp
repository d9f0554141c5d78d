/*
 * Follows the player between the main road, the event, the truck and the restaurants, and checks
 * the notices that depend on progress. The saved level counts decide which map a journey ends on,
 * and the saved event selection must agree with the map on the screen. Journeys take time, so a
 * test taps and then polls with arrivesAt before it looks at anything else.
 */
#include "meta/OnTheMap.h"

#include "meta/map/UpgradesAndLevelUI.h"

namespace marvoni {
namespace {

class MapTravel : public OnTheMap {
protected:
    bool isEventSelected() { return player.save().getString("IS_EVENT_SELECTED") == "EVENT_IS_SELECTED"; }
    // The last step only taps, without waiting, so that the caller can watch for the arrival.
    void joinEvent() {
        press("Event button");
        player.tap("Join event");
    }
};

TEST_F(MapTravel, TheEventOpensAtItsOwnProgressAndLeadsBackToTheMainOne) {
    struct Case {
        int main;
        std::string mainMap;
        int event;
        std::string eventMap;
    };
    // The two counts are independent. 120 main levels stay on the first map while 111 event levels
    // are already on "Event 2", so mixing them up would lead to a wrong map.
    const Case cases[] = {
        {0, firstMap, 0, "Event 1"},
        {121, "Level Map From Table 6", 110, "Event 1"},
        {120, firstMap, 111, "Event 2"},
        {281, "Level Map Table 12", 111, "Event 2"},
    };
    for (const Case& each : cases) {
        set("LevelNumber", each.main);
        set("LevelNumberEVENT_1", each.event);
        openMap(each.mainMap);
        joinEvent();
        // The way back starts on the event map, so there is no point in going on without having
        // arrived.
        ASSERT_TRUE(arrivesAt(each.eventMap)) << each.eventMap;
        EXPECT_TRUE(isEventSelected());
        player.tap("Main map button");
        ASSERT_TRUE(arrivesAt(each.mainMap)) << each.mainMap;
        EXPECT_FALSE(isEventSelected());
    }
}

TEST_F(MapTravel, TheEventStaysSelectedWhileTheMainMapIsStillBeingFetched) {
    set("LevelNumber", 250);
    openMap("Level Map Table 11");
    joinEvent();
    ASSERT_TRUE(arrivesAt("Event 1"));
    player.tap("Main map button");
    player.wait(3);
    // The first tap does not travel yet. If the selection changed already, the save would say main
    // road while the player still stands on the event map.
    EXPECT_EQ(sceneName(), "Event 1");
    EXPECT_TRUE(isEventSelected());

    // The second tap makes the journey, and only then is the event deselected.
    player.tap("Main map button");
    EXPECT_TRUE(arrivesAt("Level Map Table 11"));
    EXPECT_FALSE(isEventSelected());
}

TEST_F(MapTravel, ABundleMapIsNeverUnloadedUnderThePlayer) {
    set("LevelNumber", 280);
    openMap("Level Map Table 11");
    // Goes from one bundle map straight to another, and one tap must then lead back, so the bundle
    // of the first must still be usable.
    findFirst<UpgradesAndLevelUI>()->loadLevelMapBundle("Level Map Table 12");
    EXPECT_TRUE(arrivesAt("Level Map Table 12"));
    player.tap("Previous world");
    EXPECT_TRUE(arrivesAt("Level Map Table 11"));
}

TEST_F(MapTravel, TheNextWorldAndTheTruckWaitForTheirLevels) {
    // Each row holds the finished levels, then whether the truck and the next world are on offer.
    // The way on needs all 120 levels of this map: 119 are not enough.
    for (const auto& [level, hasTruck, hasWayOn] :
         {std::tuple{39, false, false}, {119, true, false}, {120, true, true}}) {
        set("LevelNumber", level);
        openMap();
        EXPECT_EQ(isShown("Truck button"), hasTruck);
        EXPECT_EQ(isShown("Next world"), hasWayOn);
    }
    set("levelNumber_MG", 80);
    player.tap("Next world");
    ASSERT_TRUE(arrivesAt("Level Map From Table 6"));
    EXPECT_FALSE(isShown("Truck button"));
}

TEST_F(MapTravel, ADownloadedRestaurantTakesASecondTap) {
    set("LevelNumber", 121);
    openMap("Level Map From Table 6");
    player.tap("Levels/122");
    // The first tap on level 122 starts the download of its restaurant. The target screen must not
    // pop up by itself afterwards, and the second tap opens it.
    EXPECT_TRUE(AssetsLoadingScript::instance->DLC_canvas->isShown());
    player.wait(3);
    EXPECT_FALSE(isShown("Target screen"));
    press("Levels/122");
    player.tap("Target screen/Play");
    EXPECT_TRUE(arrivesAt("Table 6"));
}

TEST_F(MapTravel, TheEventRewardWaitsToBeCollectedAndIsPaidOnce) {
    set("LevelNumberEVENT_1", 150);
    openMap();
    // The game is closed with the reward still uncollected, and it must be waiting at the next
    // start.
    player.quit();
    openMap();
    // The double tap would show a second payment as 60 gems and 6 of each boost.
    pressTwice("Collect reward");
    EXPECT_EQ(get("TotalGemsOfTheGame"), 30);
    EXPECT_EQ(get("TotalNumberOFInstantBoosts"), 3);
    EXPECT_EQ(get("NumberOfExtraVailableTimeInSeconds"), 3);
    EXPECT_EQ(get("NumberOfExtraVailableCustomers"), 3);
    openMap();
    EXPECT_FALSE(isShown("Event reward"));
}

TEST_F(MapTravel, TheBillboardAnswersOnlyAtLevelForty) {
    // 39 is one short of the board's level, so the tap must stay without an answer there.
    for (const int level : {39, 40}) {
        set("LevelNumber", level);
        openMap();
        press("Coming up board");
        EXPECT_EQ(player.sees("Over the bridge"), level == 40);
        EXPECT_FALSE(player.sees("end of the road"));
    }
}

TEST_F(MapTravel, TheEndOfTheRoadIsAnnouncedOnce) {
    set("LevelNumber", 360);
    openMap();
    press("Coming up/Thanks");
    // The thanks must have been saved, or the notice would come up with each opening of the map.
    openMap();
    EXPECT_FALSE(isShown("Coming up"));
}

} // namespace
} // namespace marvoni
