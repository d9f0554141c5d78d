// A player who stands on a level map, with the prize wheel keeping quiet.
#pragma once

#include "meta/MapScenes.h"
#include "playtest/Player.h"
#include "services/bundles/AssetsLoadingScript.h"

#include <gtest/gtest.h>

namespace marvoni {

inline const std::string firstMap = "Level Map From Table 1 to 4";

/// The prize wheel's turn is far off, so that it does not open by itself.
inline void quietTheWheel(Player& player) {
    player.save().setInt("isTimerRunningForSpinWheel", 1);
    player.save().setInt("spinWheelTimeToStore", 1'000'000'000);
}

/// A map that comes in a bundle is fetched first.
inline void openMap(Player& player, const std::string& map) {
    if (const auto bundle = findMap(map)->bundle) {
        player.bootServices();
        const auto loader = AssetsLoadingScript::instance;
        loader->LoadLevelMapDLCButton(*bundle);
        player.waitUntil([&] { return loader->isDownloadedSpecificLevelMapBundle[*bundle]; });
    }
    player.open(map);
    player.wait(0.5f);
}

class OnTheMap : public testing::Test {
protected:
    static constexpr int day = 24 * 3600;

    OnTheMap() { quietTheWheel(player); }

    int get(const std::string& key) { return player.save().getInt(key); }
    void set(const std::string& key, int value) { player.save().setInt(key, value); }
    void selectEvent(int levelsDone) {
        player.save().setString("IS_EVENT_SELECTED", "EVENT_IS_SELECTED");
        set("LevelNumberEVENT_1", levelsDone);
    }

    void openMap(const std::string& map = firstMap) { marvoni::openMap(player, map); }
    /// Taps, and waits for the dialogs to settle.
    void press(const std::string& name) {
        player.tap(name);
        player.wait(1.1f);
    }
    /// An impatient double tap.
    void pressTwice(const std::string& name) {
        const Vec2 point = Player::pointOn(player.object(name)).value();
        player.tap(point);
        player.wait(0.05f);
        player.tap(point);
        player.wait(1.1f);
    }
    /// The clock goes back a day while the game is in the background, a few seconds are played, the game is closed,
    /// and the clock is put right again before the map opens.
    void setTheClockBackADayAndRightAgain() {
        player.away(-day);
        player.wait(5);
        player.quit();
        player.away(day);
        openMap();
        player.wait(1.1f);
    }
    bool isShown(const std::string& name) { return player.object(name)->isShown(); }
    bool arrivesAt(const std::string& scene) {
        const bool arrived = player.waitUntil([&] { return sceneName() == scene; }, 10);
        player.wait(0.5f);
        return arrived;
    }

    Player player;
};

} // namespace marvoni
