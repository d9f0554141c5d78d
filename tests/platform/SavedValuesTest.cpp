#include "platform/Files.h"
#include "platform/SqliteSavedValues.h"
#include "platform/TemporaryDirectory.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace marvoni {
namespace {

TEST(SavedValues, KeepsWhatWasCommittedExactlyAndNothingElse) {
    TemporaryDirectory home;
    const std::string odd("it's\0 \xff", 7);
    {
        SqliteSavedValues saved(home / "new/place");
        saved.setInt("Coins", 0);
        saved.setInt("Coins ", -7);
        saved.setInt("coins", 3);
        saved.setString("Moment", "0123");
        saved.setString("Empty", "");
        saved.setString(odd, odd);
        saved.setInt("Gone", 1);
        ASSERT_TRUE(saved.commit());
        saved.remove("Gone");
        ASSERT_TRUE(saved.commit());
        saved.setInt("Half a frame", 1);
    }
    SqliteSavedValues saved(home / "new/place");
    EXPECT_EQ(saved.findInt("Coins"), 0);
    EXPECT_EQ(saved.findInt("Coins "), -7);
    EXPECT_EQ(saved.findInt("coins"), 3);
    EXPECT_EQ(saved.findString("Moment"), "0123");
    EXPECT_EQ(saved.findInt("Moment"), std::nullopt);
    EXPECT_EQ(saved.findString("Empty"), "");
    EXPECT_EQ(saved.findString(odd), odd);
    EXPECT_FALSE(saved.has("Gone"));
    EXPECT_FALSE(saved.has("Half a frame"));
}

constexpr int keysPerFrame = 200;

/// Writes one frame after another, every key holding the frame's number, and reports each finished one.
[[noreturn]] void writeFramesForEver(const std::string& directory, int report) {
    SqliteSavedValues saved(directory);
    for (int frame = saved.getInt("0") + 1;; ++frame) {
        for (int key = 0; key < keysPerFrame; ++key)
            saved.setInt(std::to_string(key), frame);
        if (!saved.commit() || write(report, &frame, sizeof frame) < 0)
            _exit(1);
    }
}

TEST(SavedValues, AKilledGameKeepsEveryFinishedFrameAndNoHalfOfOne) {
    TemporaryDirectory home;
    for (int round = 0; round < 25; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t game = fork();
        if (game == 0)
            writeFramesForEver(home.path(), ends[1]);
        close(ends[1]);
        int finished = 0;
        ASSERT_GT(read(ends[0], &finished, sizeof finished), 0);
        EXPECT_THROW(SqliteSavedValues{home.path()}, SaveInUse);
        usleep(round * 371);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        while (read(ends[0], &finished, sizeof finished) > 0) {
        }
        close(ends[0]);

        SqliteSavedValues saved(home.path());
        const int frame = saved.getInt("0");
        ASSERT_GE(frame, finished);
        for (int key = 1; key < keysPerFrame; ++key)
            ASSERT_EQ(saved.getInt(std::to_string(key)), frame) << "round " << round;
    }
}

TEST(SavedValues, AFailedWriteIsTriedAgainWhilePlayGoesOn) {
    TemporaryDirectory home;
    {
        SqliteSavedValues saved(home.path());
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        const rlimit full{0, roomy.rlim_max};
        const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        saved.setInt("Coins", 5);
        const bool written = saved.commit();
        setrlimit(RLIMIT_FSIZE, &roomy);
        signal(SIGXFSZ, oldHandler);

        EXPECT_FALSE(written);
        EXPECT_EQ(saved.getInt("Coins"), 5);
        EXPECT_TRUE(saved.commit());
    }
    EXPECT_EQ(SqliteSavedValues(home.path()).getInt("Coins"), 5);
}

TEST(SavedValues, DamagedFilesAreSetAsideUntouched) {
    TemporaryDirectory home;
    {
        SqliteSavedValues saved(home.path());
        for (int key = 0; key < 2000; ++key)
            saved.setInt(std::to_string(key), key);
        saved.commit();
    }
    const std::string sound = *readFile(home / "save.db");
    const std::string damaged[] = {std::string(5000, 'x'),
                                   sound.substr(0, 8192) + std::string(sound.size() - 8192, 'x')};
    for (const std::string& bytes : damaged) {
        writeFile(home / "save.db", bytes);
        SqliteSavedValues saved(home.path());
        EXPECT_FALSE(saved.has("0"));
        saved.setInt("0", 1);
        EXPECT_TRUE(saved.commit());
    }
    EXPECT_TRUE(readFile(home / "save.db.damaged-1") == damaged[0]);
    EXPECT_TRUE(readFile(home / "save.db.damaged-2") == damaged[1]);
}

TEST(SavedValues, RefusesAPlaceWhereNothingCanBeKept) {
    TemporaryDirectory home;
    writeFile(home / "file", "");
    EXPECT_THROW(SqliteSavedValues(home / "file/below"), std::runtime_error);
}

} // namespace
} // namespace marvoni
