// The truck's road: the way in from the main map and back, replays, and the reward for every tenth level.
#include "core/keys/SavedState.h"
#include "engine/widgets/ScrollView.h"
#include "playtest/AutoPlayer.h"
#include "shift/screens/Dialog.h"
#include "truck/map/MG_Level.h"
#include "truck/map/MG_LevelManager.h"
#include "truck/map/MG_LevelUI.h"

#include <gtest/gtest.h>

namespace marvoni {
namespace {

class TruckMap : public testing::Test {
protected:
    TruckMap() {
        player.bootServices();
        player.save().setInt(levelNumber, 45);
        player.save().setInt(totalEnergy, 3);
    }

    int stored(const std::string& key) { return player.save().getInt(key); }
    bool isOpen(const std::string& dialog) { return isDialogOpen(player.object(dialog)); }
    void openRoad() {
        player.open("MG Level Map");
        player.wait(1.5f);
    }
    void tapAndArrive(const std::string& button, const std::string& scene) {
        player.tap(button);
        // A failed assertion here returns from this helper but not from the test that called it.
        ASSERT_TRUE(player.waitUntil([&] { return sceneName() == scene; })) << scene;
        player.wait(1.5f);
    }
    /// The first tap only fetches the shift's bundle.
    void startLevel(const std::string& level) {
        player.tap(level);
        EXPECT_FALSE(isOpen("Target screen"));
        // The level cannot be tapped while the bundle is being fetched, so becoming tappable again
        // is the sign that it has arrived.
        ASSERT_TRUE(player.waitUntil([&] { return Player::canTap(player.object(level)); }));
        player.tap(level);
        player.wait(1);
        EXPECT_TRUE(player.sees("LEVEL " + level));
        tapAndArrive("Target screen/Play", "MG Table");
    }

    Player player{{.asShipped = true}};
};

TEST_F(TruckMap, LeadsFromTheMainMapThroughALevelAndBack) {
    // With 43 levels done, 44 is the one to play: 43 and 45 must not react, and the win moves the
    // truck on to 45.
    player.save().setInt(levelNumber_MG, 43);
    player.open("Level Map From Table 1 to 4");
    player.wait(2);
    player.tap("Close wheel");
    player.wait(1);
    tapAndArrive("Truck button", "MG Level Map");
    for (const char* other : {"43", "45"}) {
        player.tap(player.object(other)->position());
        EXPECT_EQ(stored(selectedLevelNumber), 0) << other;
    }
    startLevel("44");
    ASSERT_TRUE(autoplay(player).won);
    player.wait(2);
    tapAndArrive("Completion/Next", "MG Level Map");
    EXPECT_EQ(stored(levelNumber_MG), 44);
    EXPECT_EQ(player.object("Truck")->position(), player.object("45/Parking")->position());
    tapAndArrive("Back", "Level Map From Table 1 to 4");
}

TEST_F(TruckMap, ReopensItsOwnReplaysButNotARestaurants) {
    // Asked for in an earlier run, whose bundle is gone.
    player.save().setInt(shouldTargetScreenOn, 1);
    // The flag and the scene name make up one request: the flag asks for the target screen and the
    // name says whose level it is for.
    player.save().setString(activeSceneName, "MG Table");
    openRoad();
    EXPECT_FALSE(isOpen("Target screen"));
    // Withdraws the request, so that the screen seen after the replay comes from the replay button
    // alone.
    player.save().setInt(shouldTargetScreenOn, 0);
    startLevel("1");
    standIdle(player);
    player.wait(1);
    player.tap("Offer/Refuse");
    player.wait(2);
    tapAndArrive("Replay", "MG Level Map");
    EXPECT_TRUE(isOpen("Target screen"));
    // Losing a truck level costs no energy: the 3 from the start are still there.
    EXPECT_EQ(stored(totalEnergy), 3);

    player.save().setInt(shouldTargetScreenOn, 1);
    player.save().setString(activeSceneName, "Table 1");
    openRoad();
    EXPECT_FALSE(isOpen("Target screen"));

    // Nor does the main map open the truck's, for the level that it has in hand.
    player.open("Level Map From Table 1 to 4");
    player.wait(2);
    player.tap("Close wheel");
    player.wait(1);
    player.tap("Levels/46");
    player.wait(1);
    // Opening the screen by hand first shows that level 46 could be opened, so its absence at the
    // end is due to the truck's scene name.
    ASSERT_TRUE(isOpen("Target screen"));
    player.save().setInt(shouldTargetScreenOn, 1);
    player.save().setString(activeSceneName, "MG Table");
    player.open("Level Map From Table 1 to 4");
    player.wait(2);
    EXPECT_FALSE(isOpen("Target screen"));
}

TEST_F(TruckMap, TheRoadCanBeScrolledInStridesAndRefreshedOnce) {
    openRoad();
    const auto road = findFirst<MG_LevelManager>();
    road->start(road->levelScroll(0.55f));
    player.wait(0.2f);
    // After 0.2 seconds the bar is still on its way, somewhere between 0.19 and 0.41, and has not
    // jumped to 0.55.
    EXPECT_NEAR(road->scrollValueBar->value(), 0.3f, 0.11f);
    player.wait(1);
    EXPECT_NEAR(road->scrollValueBar->value(), 0.55f, 0.001f);
    road->start(road->levelScroll(0.2f));
    // Nothing is waited for in between: a move to 0.2 is finished when start returns.
    EXPECT_NEAR(road->scrollValueBar->value(), 0.2f, 0.001f);

    for (const int levelsDone : {3, 4}) {
        player.save().setInt(levelNumber_MG, levelsDone);
        road->LoadingScreen(4);
        // The second round raises the saved count to 4, but the road keeps 3 because this refresh
        // has already been done.
        EXPECT_EQ(road->levelsDone, 3);
    }
    EXPECT_EQ(stored("levelNumber_MG5"), 1);
}

TEST_F(TruckMap, EveryTenthLevelIsRewardedOnce) {
    // Neither the start at 0 nor a count just past ten brings a reward.
    for (const int levelsDone : {0, 5, 11}) {
        player.save().setInt(levelNumber_MG, levelsDone);
        openRoad();
        EXPECT_FALSE(isOpen("Reward")) << levelsDone;
    }
    constexpr int gemsByKind[] = {20, 25, 30, 40};
    for (const int levelsDone : {20, 30, 40, 50}) {
        player.save().setInt(levelNumber_MG, levelsDone);
        // Emptied so that the total after collecting is the reward alone.
        player.save().setInt(totalGems, 0);
        openRoad();
        player.tap("Collect");
        const auto screen = findFirst<MG_LevelUI>();
        // The test does not fix the kind in advance but takes the one the screen has chosen and
        // looks up its gems.
        const int gems = gemsByKind[screen->loadRwardNum];
        EXPECT_EQ(stored(totalGems), gems);
        EXPECT_TRUE(player.sees("x" + std::to_string(gems)));
        screen->rewardOnRewardedVideo();
        // The video adds twice the reward to the one collected: 20 becomes 60.
        EXPECT_EQ(stored(totalGems), 3 * gems);
        // The saved count is unchanged, so a second visit at the same tenth level must offer
        // nothing.
        openRoad();
        EXPECT_FALSE(isOpen("Reward"));
    }
}

} // namespace
} // namespace marvoni
