/*
 * Boots the game and walks through its home screen: the consent dialog, the way to the right map,
 * the sound switches, the settings fan and the outbound links, and then the loading scene that
 * leads to a map or back to the menu. The save outlives a boot, which is how the tests check that
 * choices are remembered. Waits matter here, because several checks look at the screen while a
 * transition is still under way.
 */
#include "playtest/Player.h"

#include <gtest/gtest.h>

namespace marvoni {
namespace {

class HomeScreen : public testing::Test {
protected:
    // The consent has to be in the save before the boot, or the dialog would hold back the buttons
    // and the music.
    void arrive() {
        player.save().setInt("HasAgreedWithPrivacy", 1);
        player.boot();
        player.wait(3);
    }

    void press(const std::string& name) {
        player.tap(name);
        player.wait(1);
    }

    bool isShown(const std::string& name) { return player.object(name)->isShown(); }

    Player player{{.asShipped = true}};
};

TEST_F(HomeScreen, ConsentIsAskedOnceAndComesBeforeEverything) {
    player.boot();
    // The back key must not be a way around the dialog.
    player.back();
    player.wait(5);
    EXPECT_TRUE(isShown("Consent"));
    EXPECT_FALSE(isShown("Play") || isShown("Exit") || player.device.screenStaysOn);
    EXPECT_EQ(player.audio.music, "");

    press("Accept");
    EXPECT_NE(player.audio.music, "");
    // Play is still missing one second after the consent and can be tapped only after a further
    // second and a half.
    EXPECT_FALSE(isShown("Play"));
    player.wait(1.5f);
    EXPECT_TRUE(Player::canTap(player.object("Play")) && player.sees("House advertisement"));

    // Nothing but the tap on Accept has saved the consent, so this boot proves that it was stored.
    player.boot();
    player.wait(2.1f);
    EXPECT_TRUE(Player::canTap(player.object("Play")));
}

TEST_F(HomeScreen, PlayOpensTheMapThatHoldsTheProgress) {
    // The rows sit on the edges between maps: 120 finished levels still open the first map, and
    // 121 the next one.
    const struct {
        bool event;
        int levelsDone;
        std::string map;
        bool isBundle;
    } cases[] = {{false, 120, "Level Map From Table 1 to 4", false},
                 {false, 121, "Level Map From Table 6", false},
                 {false, 240, "Level Map From Table 6", false},
                 {false, 241, "Level Map Table 11", true},
                 {false, 320, "Level Map Table 12", true},
                 {false, 360, "Level Map Table 13", true},
                 {true, 110, "Event 1", false},
                 {true, 111, "Event 2", true}};
    // The save is shared by all rows, so the event rows run with 360 main levels still saved and
    // must not be led by them.
    for (const auto& [event, levelsDone, map, isBundle] : cases) {
        SCOPED_TRACE(map);
        player.save().setString("IS_EVENT_SELECTED", event ? "EVENT_IS_SELECTED" : "EVENT_IS_NOT_SELECTED");
        player.save().setInt(event ? "LevelNumberEVENT_1" : "LevelNumber", levelsDone);
        arrive();
        // A map from a bundle takes two taps: the first fetches it and stays on the menu, the
        // second travels.
        if (isBundle) {
            press("Play");
            player.wait(5);
            ASSERT_EQ(sceneName(), "Main Menu") << "the first tap only fetches the map";
        }
        press("Play");
        // The advertisement gives way during the journey and is back after the arrival.
        EXPECT_FALSE(player.sees("House advertisement"));
        player.wait(3);
        EXPECT_TRUE(player.sees("House advertisement"));
        EXPECT_EQ(sceneName(), map);
        EXPECT_EQ(player.save().getString("SelectedSceneName"), map);
    }
    EXPECT_FALSE(player.save().has("AdsCounter"));
}

TEST_F(HomeScreen, TheSwitchesSilenceTheGameAndAreRemembered) {
    arrive();
    press("Settings");
    press("Music switch");
    EXPECT_EQ(player.audio.music, "");
    // Cleared right before the tap, to show that the switch which turns the sound off makes no
    // sound itself.
    player.audio.effects.clear();
    press("Sound switch");
    EXPECT_TRUE(player.audio.effects.empty());

    arrive();
    press("Settings");
    EXPECT_TRUE(player.audio.music.empty() && player.audio.effects.empty());
    press("Sound switch");
    // Turning the sound on is heard at once, as exactly one effect.
    EXPECT_EQ(player.audio.effects.size(), 1u);
    press("Music switch");
    EXPECT_NE(player.audio.music, "");
}

TEST_F(HomeScreen, TheFanEndsUpAsTheLastTapLeftIt) {
    arrive();
    // Three quick taps flip the fan an odd number of times: folded, it ends unfolded, and the next
    // three fold it again. Taps that arrive during the animation must not get lost.
    for (const bool unfolded : {true, false}) {
        for (int taps = 0; taps < 3; ++taps)
            player.tap("Settings");
        player.wait(1);
        EXPECT_EQ(Player::canTap(player.object("Sound switch")), unfolded);
    }
}

TEST_F(HomeScreen, OutboundButtonsExistOnlyWithAnAddress) {
    arrive();
    // The buttons must not exist at all, which is stricter than being hidden.
    EXPECT_TRUE(player.objects("More games").empty() && player.objects("Rate").empty());

    player.bootServices();
    // Places the same screen with an address filled in, which brings the button into being.
    player.place(R"({"prefab": "/menu/prefabs/home_screen", "with": {"makerPage": "https://example.org/games"}})");
    player.wait(3);
    press("Settings");
    press("More games");
    EXPECT_EQ(player.device.openedLinks, std::vector<std::string>{"https://example.org/games"});
}

TEST_F(HomeScreen, TheLoadingSceneOpensABuiltInMap) {
    player.save().setString("backToLevelName", "Level Map From Table 6");
    player.open("Loading Scene");
    // A short wait, so that the percentage is seen before the map replaces the scene.
    player.wait(0.1f);
    EXPECT_TRUE(player.sees("%"));
    EXPECT_TRUE(player.waitUntil([] { return sceneName() == "Level Map From Table 6"; }, 2));
}

TEST_F(HomeScreen, TheLoadingSceneReturnsToTheMenuWhenItsMapIsDamaged) {
    // A lone brace is broken JSON, so reading the map fails. Exactly one fault may be reported,
    // and the player must land on the menu instead of being stuck.
    player.addFile("maps/Event 1.scene.json", "{");
    player.save().setString("backToLevelName", "Event 1");
    player.open("Loading Scene");
    EXPECT_TRUE(player.waitUntil([] { return sceneName() == "Main Menu"; }, 2));
    EXPECT_EQ(player.takeFaults().size(), 1u);
}

} // namespace
} // namespace marvoni
