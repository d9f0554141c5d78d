/*
 * Advertisements, consent, analytics and the reminder are checked from the main menu, by counting
 * the objects that appear on the screen and by reading the log files on the simulated device. The
 * counters for interstitials are saved, so they carry on after a restart, and the tests use
 * restart to show it. The consent test starts a player of its own, because the shared fixture has
 * already agreed. Expected timestamps follow from the simulated seconds that have been waited.
 */
#include "AtTheMenu.h"
#include "engine/widgets/Button.h"
#include "platform/Files.h"
#include "services/AnalyticsInit.h"
#include "services/ads/OrvaneAds.h"

namespace marvoni {
namespace {

class Advertisements : public AtTheMenu {
protected:
    int count(const std::string& name) { return player.objects(name).size(); }

    /// Which of so many calls brought an interstitial, counted from 1.
    std::vector<int> interstitialsAmong(int calls, void (*call)()) {
        // An advertisement counts for a call only if it is there as soon as the call returns. It
        // is closed with Back, so that it is not counted again for the next call, and a second
        // passes between calls.
        std::vector<int> shownAt;
        for (int number = 1; number <= calls; ++number) {
            call();
            if (count("House advertisement") > 0) {
                shownAt.push_back(number);
                player.back();
            }
            player.wait(1);
        }
        return shownAt;
    }
};

TEST_F(Advertisements, InterstitialsKeepTheirCadencesAcrossRuns) {
    // The first comes at the seventh load and then one at every sixth. The twentieth call is
    // already one past the last, so the next is due at 25, the fifth call after the restart.
    EXPECT_EQ(interstitialsAmong(20, OrvaneAds::countSceneLoad), (std::vector{7, 13, 19}));
    EXPECT_EQ(interstitialsAmong(8, OrvaneAds::countLevelEnd), (std::vector{3, 5, 7}));
    restart();
    EXPECT_EQ(interstitialsAmong(6, OrvaneAds::countSceneLoad), std::vector{5});
}

TEST_F(Advertisements, RemovingThemStopsInterstitialsOnly) {
    player.save().setInt("isAdsRemoved", 1);
    restart();
    EXPECT_TRUE(interstitialsAmong(7, OrvaneAds::countSceneLoad).empty());
    // The counter keeps running while nothing is shown. At the seventh load it starts over from 1,
    // which is why the usual distance is six.
    EXPECT_EQ(stored("AdsCounter"), 1);
    EXPECT_EQ(count("House banner"), 1);
}

TEST_F(Advertisements, AnInterstitialHoldsTheGameStillUntilOneTap) {
    OrvaneAds::Show_Interstatial();
    OrvaneAds::Show_Interstatial();
    EXPECT_EQ(count("House advertisement"), 1);
    player.step();
    // The time is read one step after the advertisement appeared. From here neither opening a
    // scene nor ten seconds of waiting may move it.
    const double held = gameTime();
    player.open("Loading Scene");
    player.wait(10);
    EXPECT_EQ(gameTime(), held);

    player.tap(Vec2{300, 500});
    player.wait(1);
    EXPECT_EQ(count("House advertisement"), 0);
    EXPECT_GT(gameTime(), held);
}

TEST_F(Advertisements, AFailedLoadIsTriedAgainAfterFifteenSecondsIfThereIsANetwork) {
    // The online round has to come first: its last call is followed by a second in which the next
    // advertisement loads, and the offline round needs that one for its opening call.
    for (const bool online : {true, false}) {
        player.device.online = online;
        // The unit id is taken away only while the loaded advertisement is shown, so that the load
        // that follows it fails. It is put back at once, so that the retry can succeed.
        const std::string unit = std::exchange(OrvaneAds::interstatial_id, "");
        ASSERT_EQ(interstitialsAmong(1, OrvaneAds::Show_Interstatial).size(), 1u);
        OrvaneAds::interstatial_id = unit;
        // The helper has already waited one second, so the next call comes after 13, too early for
        // a retry. That call takes one more second and the last wait three, which makes 17.
        player.wait(12);
        EXPECT_TRUE(interstitialsAmong(1, OrvaneAds::Show_Interstatial).empty());
        player.wait(3);
        EXPECT_EQ(interstitialsAmong(1, OrvaneAds::Show_Interstatial).size(), online ? 1u : 0u);
    }
}

TEST_F(Advertisements, ThereIsOneBannerAndHidingItWhileItLoadsKeepsItHidden) {
    OrvaneAds::ShowBanner(OrvaneAds::TopRight);
    OrvaneAds::ShowBanner(8);
    player.wait(1);
    ASSERT_EQ(count("House banner"), 1);
    const Rect place = player.object("House banner")->worldBounds();
    // The right edge lies at the width of the screen and the upper edge at 0, so the banner sits
    // in the top right corner.
    EXPECT_EQ((Vec2{place.max.x, place.min.y}), (Vec2{screenSize.x, 0}));

    OrvaneAds::ShowBanner(OrvaneAds::BottomSmart);
    // There is no wait between the two calls, so the banner is hidden before it has appeared, and
    // it must not turn up when its load is done.
    OrvaneAds::Hide_Banner();
    player.wait(1);
    EXPECT_EQ(count("House banner"), 0);
}

TEST_F(Advertisements, TheMenusBannerCoversNoControl) {
    const Rect banner = player.object("House banner")->worldBounds();
    for (const auto& button : findAll<Button>()) {
        const Rect bounds = button->object()->worldBounds();
        EXPECT_TRUE(bounds.intersection(banner).isEmpty()) << button->path();
    }
}

TEST(Consent, NothingIsShownRequestedOrLoggedBeforeIt) {
    Player player;
    player.boot();
    const std::string log = player.device.directory + "/analytics.log";
    const auto video = player.place(R"({"Button": {}, "Orvane_Rewarded_Canvas": {}})")->get<Button>();
    player.wait(5);
    logLevelResult(true, 1, 1);
    OrvaneAds::Show_Interstatial();
    EXPECT_FALSE(video->interactable);
    EXPECT_FALSE(player.sees("House advertisement"));
    // The log file does not even exist. The result logged above is dropped and not saved up, for
    // it is missing from the log after consent too.
    EXPECT_EQ(readFile(log), std::nullopt);

    player.tap("Accept");
    player.wait(3);
    logLevelResult(true, 12, 3);
    logLevelResult(false, 13, 1);
    EXPECT_TRUE(video->interactable);
    // Five seconds before the consent and three after it make the eight in both stamps.
    EXPECT_EQ(readFile(log), "2025-06-01 12:00:08\tlevel_up\tlevel\tLevel_Completed 12 - 3\n"
                             "2025-06-01 12:00:08\tlevel_end\tlevel\tLevel_Failed 13 - 1\n");
}

using Records = AtTheMenu;

TEST_F(Records, TheAnalyticsLogStaysBoundedAndKeepsTheLatest) {
    for (int level = 1; level <= 1000; ++level)
        logLevelResult(true, level, 1);
    const std::string log = *readFile(player.device.directory + "/analytics.log");
    // A thousand lines of nearly 60 bytes would take well over the 32768 allowed, so old lines
    // must have been dropped. The text still starts with a date, so the cut falls between lines.
    EXPECT_LE(log.size(), 32u << 10);
    EXPECT_TRUE(log.starts_with("2025-"));
    EXPECT_TRUE(log.ends_with("Level_Completed 1000 - 1\n"));
}

TEST_F(Records, EachVisitToTheMenuMovesTheOneReminder) {
    player.away(22 * 3600);
    restart();
    // The menu was reached at 12:00:03, and 22 hours later it is 10:00:03 on the next day. The
    // reminder is set 23 hours after that, at 09:00:03, and the one from the earlier visit is
    // gone.
    EXPECT_EQ(readFile(player.device.directory + "/reminders.log"),
              "2025-06-03 09:00:03\tMarvoni\tCustomer are hungry! Please serve them!\n");
}

} // namespace
} // namespace marvoni
