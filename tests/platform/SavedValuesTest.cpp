/*
 * Exercises the SQLite save through the troubles a player's machine can bring: kills, failing
 * writes, full or read-only disks, damage, missing permissions and other programs. Values set are
 * held until a commit writes them together, and a save has to be closed before it can be opened
 * afresh, hence the many inner scopes. Tests that need another process, user or disk fork a child
 * and hear from it through a pipe, so the test process keeps its own rights and mounts. Refusals
 * are checked by their exact words, and mostly by comparing the files before and after.
 */
#include "FailingWrites.h"
#include "platform/Files.h"
#include "platform/SqliteSavedValues.h"
#include "platform/TemporaryDirectory.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <gtest/gtest.h>
#include <map>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>

namespace marvoni {
namespace {

TEST(SavedValues, KeepsWhatWasCommittedExactlyAndNothingElse) {
    TemporaryDirectory home;
    // The length is given because the text would otherwise end at its zero byte. The seven bytes
    // also include a quote and one that is not valid UTF-8.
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
        // No commit follows, so closing the save must drop this value.
        saved.setInt("Half a frame", 1);
    }
    SqliteSavedValues saved(home / "new/place");
    EXPECT_EQ(saved.findInt("Coins"), 0);
    EXPECT_EQ(saved.findInt("Coins "), -7);
    EXPECT_EQ(saved.findInt("coins"), 3);
    EXPECT_EQ(saved.findString("Moment"), "0123");
    // The digits were stored as a string, so they are not found as a number, and the leading zero
    // above survives.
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
    // Counting goes on from the last frame saved, so the numbers keep rising from one killed game
    // to the next.
    for (int frame = saved.getInt("0") + 1;; ++frame) {
        for (int key = 0; key < keysPerFrame; ++key)
            saved.setInt(std::to_string(key), frame);
        // The frame is reported only after its commit has succeeded, so a number seen in the pipe
        // stands for a frame that must survive the kill.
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
        // Unless the parent closes its own writing end, the reads below would never meet the end
        // of the pipe once the game is dead.
        close(ends[1]);
        int finished = 0;
        // Waiting for the first report makes sure that the game has the save open before the next
        // line tries to open it too.
        ASSERT_GT(read(ends[0], &finished, sizeof finished), 0);
        EXPECT_THROW(SqliteSavedValues{home.path()}, SaveInUse);
        // The wait grows from 0 to 24 * 371 = 8,904 microseconds over the rounds, so the kills
        // land at different points of a frame.
        usleep(round * 371);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        // Empties the pipe after the game's death. The read that meets the end leaves the number
        // alone, so it holds the last frame reported.
        while (read(ends[0], &finished, sizeof finished) > 0) {
        }
        close(ends[0]);

        SqliteSavedValues saved(home.path());
        const int frame = saved.getInt("0");
        // The saved frame may be one ahead of the last report, when the kill fell between the
        // commit and the write to the pipe.
        ASSERT_GE(frame, finished);
        // Key 0 gave the frame, and the other 199 must agree with it, or the frame was only half
        // written.
        for (int key = 1; key < keysPerFrame; ++key)
            ASSERT_EQ(saved.getInt(std::to_string(key)), frame) << "round " << round;
    }
}

TEST(SavedValues, AFailedWriteIsTriedAgainWhilePlayGoesOn) {
    TemporaryDirectory home;
    {
        SqliteSavedValues saved(home.path());
        EXPECT_EQ(saved.writeTrouble(), "");
        // Held in an optional so that the failing can be ended in the middle of the test, while
        // the save stays open.
        std::optional<FailingWrites> failing(std::in_place);
        saved.setInt("Coins", 5);
        EXPECT_FALSE(saved.commit());
        EXPECT_FALSE(saved.commit());
        failing.reset();

        EXPECT_EQ(saved.writeTrouble(), "the disk reports an error");
        EXPECT_EQ(saved.getInt("Coins"), 5);
        // Nothing is set again here: the 5 from before the failed commits is still waiting, and
        // this commit writes it.
        EXPECT_TRUE(saved.commit());
        EXPECT_EQ(saved.writeTrouble(), "");
    }
    EXPECT_EQ(SqliteSavedValues(home.path()).getInt("Coins"), 5);
}

/// Runs `body` in a child process, and returns what it answered.
std::string inAChild(const std::function<std::string()>& body) {
    int ends[2];
    if (pipe(ends) != 0)
        return "";
    const pid_t child = fork();
    if (child == 0) {
        // The child leaves by _exit, which skips the destructors and exit handlers it inherited
        // from the test process.
        close(ends[0]);
        const std::string answer = body();
        _exit(write(ends[1], answer.data(), answer.size()) < 0);
    }
    close(ends[1]);
    std::string answer;
    char buffer[256];
    // The pipe is read to its end before the child is waited for, as a child with more to say than
    // the pipe holds would otherwise block for ever.
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, got);
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return answer;
}

/// Runs `body` in a child process with a disk of its own, of `kib` KiB, at `directory`. What it writes to its report
/// is returned; a child that cannot have such a disk reports nothing.
std::string onASmallDisk(const std::string& directory, int kib, const std::function<void(std::string&)>& body) {
    return inAChild([&] {
        std::string report;
        // The child gets mounts of its own, and making them private keeps the small disk from
        // spreading to the rest of the machine. Both steps need rights that a test run may lack,
        // and then the body is not run and the report stays empty.
        if (unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            mount("tmpfs", directory.c_str(), "tmpfs", 0, ("size=" + std::to_string(kib) + "k").c_str()) == 0)
            body(report);
        return report;
    });
}

TEST(SavedValues, AFullDiskIsNamedAndWhatWaitsIsWrittenOnceThereIsRoom) {
    TemporaryDirectory home;
    const std::string report = onASmallDisk(home.path(), 256, [&](std::string& report) {
        std::optional<SqliteSavedValues> saved(std::in_place, home.path());
        const std::string page(4000, 'x');
        std::string last;
        // Adds keys "1", "2" and so on, one commit each, until one fails. A disk of 256 KiB holds
        // at most 65 values of 4,000 bytes, so the bound of 1000 only stops a disk that never
        // fills.
        do {
            last = std::to_string(std::stoi("0" + last) + 1);
            saved->setString(last, page);
        } while (saved->commit() && last != "1000");
        report += saved->writeTrouble() + ";";
        // The value whose commit failed must still be readable from the open save.
        report += std::to_string(saved->findString(last) == page) + ";";
        // Makes room by enlarging the same disk in place, with the save still open.
        mount("tmpfs", home.path().c_str(), "tmpfs", MS_REMOUNT, "size=8m");
        report += std::to_string(saved->commit());
        report += saved->writeTrouble() + ";";
        // The optional destroys the old save before it opens the new one, so this value is read
        // back from disk.
        saved.emplace(home.path());
        report += std::to_string(saved->findString(last) == page);
    });
    if (report.empty())
        GTEST_SKIP() << "this machine lends no disk of a given size";
    // The pieces are the trouble, the value found while the disk was full, the later commit
    // followed by an empty trouble, and the value found after reopening.
    EXPECT_EQ(report, "the disk is full;1;1;1");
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
    // The first is no database at all. The second keeps the first 8,192 bytes of a real save, its
    // SQLite header among them, so the damage shows only further in.
    const std::string damaged[] = {std::string(5000, 'x'),
                                   sound.substr(0, 8192) + std::string(sound.size() - 8192, 'x')};
    for (const std::string& bytes : damaged) {
        // The save of the round before is closed by now, and its sound file is overwritten with
        // the next damage.
        writeFile(home / "save.db", bytes);
        SqliteSavedValues saved(home.path());
        EXPECT_FALSE(saved.has("0"));
        saved.setInt("0", 1);
        EXPECT_TRUE(saved.commit());
    }
    // The numbers count up, so the second damaged file does not replace the first.
    EXPECT_TRUE(readFile(home / "save.db.damaged-1") == damaged[0]);
    EXPECT_TRUE(readFile(home / "save.db.damaged-2") == damaged[1]);
}

/// Every file below the directory, with what it holds or where it links.
std::map<std::string, std::string> contents(const std::string& directory) {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
        const auto& path = entry.path();
        // Links are asked about first, because the other questions follow a link, and one that
        // leads nowhere could not be read.
        found[path] = entry.is_symlink()     ? "-> " + std::filesystem::read_symlink(path).string()
                      : entry.is_directory() ? "folder"
                                             : readFile(path).value_or("unreadable");
    }
    return found;
}

/// As a player, whom an administrator's files and folders keep out where they would not keep out an administrator.
std::string openAsAPlayer(const std::string& directory) {
    return inAChild([&]() -> std::string {
        // Write permissions do not stop root, so the child gives up that identity for good. The
        // group goes first, since changing it needs the rights that the second call gives away.
        if (geteuid() == 0 && (setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0))
            return "cannot become a player";
        try {
            SqliteSavedValues saved(directory);
            return "opened";
        } catch (const SaveInUse&) {
            return "in use";
        } catch (const SaveRefused& refusal) {
            return refusal.what();
        } catch (const std::exception& error) {
            return std::string("unexplained: ") + error.what();
        }
    });
}

TEST(SavedValues, ASaveThatCannotBeOpenedIsExplainedAndLeftAlone) {
    namespace fs = std::filesystem;
    struct Case {
        std::string name;
        std::function<void(const std::string& folder)> arrange;
        std::string reason;
    };
    const auto withSave = [](const std::string& folder) {
        SqliteSavedValues saved(folder);
        saved.setInt("Coins", 40);
        saved.commit();
    };
    const Case cases[] = {
        {"a folder in its place", [](auto& folder) { fs::create_directories(folder + "/save.db/old"); },
         "there is a folder in its place"},
        {"a link to nowhere", [](auto& folder) { fs::create_symlink("gone/save.db", folder + "/save.db"); },
         "it is a link to gone/save.db, which is not there"},
        {"a folder without write access",
         [](auto& folder) { fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove); },
         "the game may not write in its folder"},
        {"a save in a folder without write access",
         [&](auto& folder) {
             withSave(folder);
             fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
         },
         "the game may not write in its folder"},
        {"a read-only save",
         [&](auto& folder) {
             withSave(folder);
             fs::permissions(folder + "/save.db", fs::perms::owner_write, fs::perm_options::remove);
         },
         "the file is read-only"},
        {"a damaged save in a folder without write access",
         [](auto& folder) {
             writeFile(folder + "/save.db", std::string(5000, 'x'));
             fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
         },
         "it is damaged, and cannot be set aside as the game may not write in its folder"},
        {"a file where its folder would be",
         [](auto& folder) {
             fs::remove(folder);
             writeFile(folder, "");
         },
         "its folder cannot be made, as there is a file at <folder>"},
        {"a folder above it without write access",
         [](auto& folder) {
             fs::remove(folder);
             // When the tests run as root, this folder stays root's and the player counts among
             // the others. Otherwise the player owns it. Taking write access from both covers
             // either run.
             fs::permissions(fs::path(folder).parent_path(), fs::perms::owner_write | fs::perms::others_write,
                             fs::perm_options::remove);
         },
         "its folder cannot be made, as the game may not write in <home>"},
    };
    for (const Case& each : cases) {
        TemporaryDirectory home;
        // Open to everyone, so that only what a case arranges stands in the player's way.
        fs::permissions(home.path(), fs::perms::all);
        const std::string folder = home / "marvoni";
        fs::create_directories(folder);
        each.arrange(folder);
        if (geteuid() == 0)
            for (const auto& entry : fs::recursive_directory_iterator(home.path()))
                lchown(entry.path().c_str(), 65534, 65534);
        // Taken after the arranging and the change of owner, so a difference later can only come
        // from the attempt to open.
        const auto before = contents(home.path());

        std::string reason = each.reason;
        for (const auto& [name, path] : {std::pair{"<folder>", folder}, std::pair{"<home>", home.path()}})
            if (const auto at = reason.find(name); at != std::string::npos)
                reason.replace(at, std::string(name).size(), path);
        EXPECT_EQ(openAsAPlayer(folder), "Marvoni cannot open its save at " + folder + "/save.db: " + reason + ".")
            << each.name;
        EXPECT_EQ(contents(home.path()), before) << each.name;
    }
}

/// Writes to a file there until the disk is full.
void fillTheDisk(const std::string& directory) {
    const int file = open((directory + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
    const std::string block(65536, 'x');
    // A block that fits only in part still returns a positive count, so the loop ends when not
    // even one byte more can be written.
    while (write(file, block.data(), block.size()) > 0) {
    }
    close(file);
}

TEST(SavedValues, ADiskThatCannotKeepASaveIsExplainedAndLeftAsItWas) {
    namespace fs = std::filesystem;
    struct Case {
        std::string name;
        std::function<void(const std::string& disk)> arrange;
        std::string reason;
    };
    const Case cases[] = {
        {"an empty read-only disk",
         [](auto& disk) { mount("tmpfs", disk.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=256k"); },
         "its folder cannot be made, as the disk is read-only"},
        {"a full disk", fillTheDisk, "the disk is full"},
        {"a damaged save on a full disk",
         [](auto& disk) {
             // The damaged save is written first, while there is still room for it.
             writeFile(disk + "/marvoni/save.db", std::string(5000, 'x'));
             fillTheDisk(disk);
         },
         "it is damaged, and a new one cannot be begun as the disk is full"},
    };
    for (const Case& each : cases) {
        TemporaryDirectory home;
        const std::string folder = home / "marvoni";
        const std::string report = onASmallDisk(home.path(), 256, [&](std::string& report) {
            each.arrange(home.path());
            // Both looks at the disk happen inside the child, as its mount cannot be seen from the
            // test process.
            const auto before = contents(home.path());
            try {
                SqliteSavedValues saved(folder);
                report = "opened";
            } catch (const SaveRefused& refusal) {
                report = refusal.what();
            } catch (const std::exception& error) {
                report = std::string("unexplained: ") + error.what();
            }
            // A folder made for the attempt must be gone again, and a damaged save must be back
            // under its own name.
            if (contents(home.path()) != before)
                report += " The disk was changed.";
        });
        if (report.empty())
            GTEST_SKIP() << "this machine lends no disk of a given size";
        EXPECT_EQ(report, "Marvoni cannot open its save at " + folder + "/save.db: " + each.reason + ".") << each.name;
    }
}

/// Another process that holds the save open until it lets go.
class Holder {
public:
    /// A second copy of the game.
    static Holder game(const std::string& directory) {
        return Holder([&] {
            SqliteSavedValues saved(directory);
            std::puts("holding");
            // Output to a pipe waits in a buffer, so without the flush the parent would go on
            // waiting for the line.
            std::fflush(stdout);
            pause();
        });
    }

    /// The database shell, which holds the save from its first answer, as a backup or a curious player would.
    static Holder shell(const std::string& directory) {
        // The shell answers the query and then waits for more input with the database open. The
        // query prints a line only if the table has a row, so the save must hold a value
        // beforehand.
        return Holder([&] { execlp("sqlite3", "sqlite3", (directory + "/save.db").c_str(), nullptr); },
                      "SELECT 'holding' FROM saved LIMIT 1;\n");
    }

    // The one moved from is left with an id of -1, so its destructor does not end the process that
    // the new one now owns.
    Holder(Holder&& other) noexcept
        : id(std::exchange(other.id, -1)), input(std::exchange(other.input, -1)), answer(std::move(other.answer)) {}
    ~Holder() { letGo(); }

    /// Whether it said that it holds the save.
    bool holds() const { return answer == "holding\n"; }
    /// The shell ends once its input does; a game is ended as by a kill.
    void letGo() {
        if (id < 0)
            return;
        close(input);
        kill(id, SIGKILL);
        // The id becomes -1 as the process is reaped. A second call, such as the destructor's
        // after an early release, then returns at once and cannot signal an unrelated process that
        // got the same number.
        waitpid(std::exchange(id, -1), nullptr, 0);
    }

private:
    Holder(const std::function<void()>& body, const std::string& command = "") {
        int in[2];
        int out[2];
        if (pipe(in) != 0 || pipe(out) != 0)
            return;
        id = fork();
        if (id == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            body();
            // Reached when the shell could not be started. The pipe then closes without an answer,
            // and holds() is false.
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        input = in[1];
        if (write(input, command.data(), command.size()) < 0)
            return;
        char letter = 0;
        // Reads byte by byte up to the end of the line, newline included, so the constructor
        // returns only once the child holds the save or has ended.
        while (letter != '\n' && read(out[0], &letter, 1) == 1)
            answer += letter;
        close(out[0]);
    }

    pid_t id = -1;
    int input = -1;
    std::string answer;
};

TEST(SavedValues, ASecondCopyOfTheGameIsToldFromAnotherProgramThatHoldsTheSave) {
    using namespace std::chrono;
    struct Case {
        std::string name;
        Holder (*holder)(const std::string& directory);
        /// When it lets go, if it does.
        std::optional<milliseconds> letsGoAfter;
        std::string answer;
    };
    TemporaryDirectory home;
    const std::string otherProgram = "Marvoni cannot open its save at " + home / "save.db" +
                                     ": another program has it open, such as a backup or a sync tool. Close that "
                                     "program, then start Marvoni again.";
    const Case cases[] = {
        {"a second copy of the game", Holder::game, std::nullopt, "Marvoni is already running."},
        {"the database shell", Holder::shell, std::nullopt, otherProgram},
        {"the database shell, about to let go", Holder::shell, milliseconds(700), "40 coins"},
    };
    {
        SqliteSavedValues saved(home.path());
        saved.setInt("Coins", 40);
        saved.commit();
    }
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Holder holder = each.holder(home.path());
        ASSERT_TRUE(holder.holds());
        const auto before = contents(home.path());
        // Declared after the holder, so it is destroyed first. Its destructor waits for the task,
        // which therefore cannot touch a holder that is already gone.
        std::future<void> lettingGo;
        if (each.letsGoAfter)
            lettingGo = std::async(std::launch::async, [&] {
                std::this_thread::sleep_for(*each.letsGoAfter);
                holder.letGo();
            });
        const auto start = steady_clock::now();
        std::string answer;
        try {
            answer = std::to_string(SqliteSavedValues(home.path()).getInt("Coins")) + " coins";
        } catch (const SaveInUse& refusal) {
            answer = refusal.what();
            EXPECT_EQ(contents(home.path()), before) << "the files are left to whoever holds them";
        }
        const auto waited = steady_clock::now() - start;
        EXPECT_EQ(answer, each.answer);
        // The opening waits at least 1.9 seconds for another program but not for a second game. A
        // shell that lets go after 0.7 seconds falls within that wait, so its case ends with the
        // 40 coins.
        if (each.holder == Holder::game) {
            EXPECT_LT(waited, milliseconds(500)) << "a copy of the game is not waited for";
        } else if (!each.letsGoAfter) {
            EXPECT_GE(waited, milliseconds(1900)) << "a reader is waited for";
        }
    }
}

} // namespace
} // namespace marvoni
