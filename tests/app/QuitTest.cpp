// Quitting while progress waits to be written: the player hears of it and may play on.
#include "FailingWrites.h"
#include "app/Application.h"
#include "platform/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace marvoni {
namespace {

TEST(Quitting, WhileProgressCannotBeSavedThePlayerIsAskedAndMayPlayOn) {
    TemporaryDirectory home;
    Application game(home.path(), Window::Mode::offscreen);
    std::vector<std::string> questions;
    bool quitAnyway = false;
    game.askToQuit = [&](const std::string& question) {
        questions.push_back(question);
        return quitAnyway;
    };
    EXPECT_TRUE(game.mayQuit());
    {
        FailingWrites failing;
        game.save.setInt("Coins", 5);
        game.world.step();
        EXPECT_FALSE(game.mayQuit());
        quitAnyway = true;
        EXPECT_TRUE(game.mayQuit());
    }
    const std::string question =
        "Your latest progress is not saved: the disk reports an error.\nIf you quit now, it is "
        "lost. Keep playing, and the game saves it as soon as it can.";
    EXPECT_EQ(questions, std::vector<std::string>(2, question));

    // Once it can be written, it is, and nobody is asked.
    quitAnyway = false;
    EXPECT_TRUE(game.mayQuit());
    EXPECT_EQ(questions.size(), 2u);
}

} // namespace
} // namespace marvoni
