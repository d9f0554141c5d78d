// A player who has consented earlier and stands at the main menu, with every service started.
#pragma once

#include "playtest/Player.h"

#include <gtest/gtest.h>

namespace marvoni {

class AtTheMenu : public testing::Test {
protected:
    void SetUp() override {
        player.device.online = true;
        player.save().setInt("HasAgreedWithPrivacy", 1);
        restart();
    }

    void restart() {
        player.boot();
        player.wait(3);
    }

    void tapAndWait(const std::string& name) {
        player.tap(name);
        player.wait(1.5f);
    }

    int stored(const std::string& key) { return player.save().getInt(key); }

    Player player;
};

} // namespace marvoni
