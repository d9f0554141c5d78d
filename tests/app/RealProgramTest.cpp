// The program that players start, on a display of its own and a machine without a sound card.
#include "DesktopWindows.h"
#include "app/Application.h"
#include "engine/content/ContentNames.h"
#include "engine/drawing/Atlas.h"
#include "platform/DesktopDevice.h"
#include "platform/Files.h"
#include "platform/SqliteSavedValues.h"
#include "platform/TemporaryDirectory.h"
#include "platform/WindowPlace.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace marvoni {
namespace {

// Looks up to 1200 times with 50 ms between, so it gives up after about a minute. The condition is
// tried before the first pause and may also act, such as by clicking again, so it has to bear
// being repeated.
bool eventually(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 1200; ++tries) {
        if (condition())
            return true;
        usleep(50'000);
    }
    return false;
}

/// A shell command that runs beside the test, and no longer than it.
class Process {
public:
    explicit Process(const std::string& command) : id(fork()) {
        if (id != 0)
            return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int file = open((scratch / "output").c_str(), O_WRONLY | O_CREAT, 0600);
        // Both streams share one open file and therefore one position in it, so their lines follow
        // each other instead of overwriting.
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        // With exec the program takes the shell's place and keeps its process id, so the signal
        // from close() and the exit code belong to the program itself.
        execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
        _exit(127);
    }
    ~Process() {
        // An id that has been waited for may by now belong to another process, so no signal is
        // sent to it.
        if (!hasEnded())
            close();
    }

    std::string output() const { return readFile(scratch / "output").value_or(""); }
    bool hasSaid(const std::string& words) const { return output().find(words) != std::string::npos; }
    // A process can be waited for only once. `ended` remembers that it was, and `status` keeps the
    // result for later calls.
    bool hasEnded() { return ended = ended || waitpid(id, &status, WNOHANG) == id; }
    /// Waits for it. -1 when the process does not end, or crashes.
    int exitCode() {
        return eventually([&] { return hasEnded(); }) && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    /// The way a desktop asks a program to end.
    int close() {
        kill(id, SIGTERM);
        return exitCode();
    }

private:
    // Declared before `id`, so the folder exists before the fork and both processes know the same
    // path.
    TemporaryDirectory scratch;
    pid_t id;
    int status = 0;
    bool ended = false;
};

// Each test gets a home folder of its own and, if it calls startDisplay, a virtual screen. The
// game is started as a program of its own or, where a test needs to reach inside it, within the
// test process. Programs that a test starts are local to it, so they end before the screen does.
class LongRealProgram : public testing::Test {
protected:
    void startDisplay(const std::string& size = "1280x720") {
        // The server picks a free display number itself and writes it to its output. Its messages
        // are thrown away, so that the output is the number and nothing else.
        screen.emplace("Xvfb -displayfd 1 -screen 0 " + size + "x24 -nolisten tcp -noreset 2>/dev/null");
        // The line break shows that the number is complete; a server that ended instead is a
        // failure.
        ASSERT_TRUE(eventually([&] { return screen->hasSaid("\n") || screen->hasEnded(); }) && !screen->hasEnded());
        display = "DISPLAY=:" + std::to_string(std::stoi(screen->output()));
    }

    // env -i starts from an empty environment, so nothing of the desktop the tests run on gets
    // through. Before startDisplay `display` is empty and the game finds no display at all. The
    // audio driver's name is one that SDL does not have.
    std::string game(const std::string& program = DesktopDevice::programDirectory() + "/marvoni") const {
        return "env -i " + display + " SDL_AUDIODRIVER=absent XDG_RUNTIME_DIR='" + home.path() + "' XDG_DATA_HOME='" +
               dataHome + "' '" + program + "'";
    }

    /// Answers the last line that it prints.
    std::string xdotool(const std::string& words) {
        Process tool("env " + display + " xdotool " + words);
        // Waits for the tool to end, so that its output is complete before it is read.
        tool.exitCode();
        const std::vector<std::string> lines = split(tool.output(), '\n');
        return lines.empty() ? "" : lines.back();
    }

    void acceptPrivacyNotice(const Process& running) {
        // The dialog takes its time to open. The store is started only once the player has consented.
        ASSERT_TRUE(eventually([&] {
            xdotool("mousemove 770 590 click 1");
            return running.hasSaid("Init IAP Done");
        })) << running.output();
    }

    /// Answers the message box with Return, as soon as it shows, and says whether the program ended then.
    bool answerBox(Process& running) {
        return eventually([&] {
            // Boxes stand a third or a half of the way down, as SDL places them.
            for (const char* point : {"640 240", "640 360"}) {
                // The answer ends in the window's number, which is cut out after the last colon.
                // The box is given the focus by hand, since no window manager runs here to do it.
                const std::string box = xdotool("mousemove " + std::string(point) + " getmouselocation");
                xdotool("windowfocus " + box.substr(box.rfind(':') + 1) + " key Return");
            }
            return running.hasEnded();
        });
    }

    // For a refusal without a message box: the program must end by itself with code 1, having
    // printed the reason as its only line.
    void expectRefusal(const std::string& command, const std::string& reason) {
        Process refused(command);
        EXPECT_EQ(refused.exitCode(), 1);
        EXPECT_TRUE(refused.hasSaid("Marvoni cannot run: " + reason)) << refused.output();
        EXPECT_EQ(std::ranges::count(refused.output(), '\n'), 1) << refused.output();
    }

    std::string saveDirectory() const { return home / "marvoni"; }
    /// Such as ":3".
    std::string displayName() const { return display.substr(display.find(':')); }

    TemporaryDirectory home;
    /// Where the game looks for its data folder.
    std::string dataHome = home.path();
    // Can be filled again, so one test can go through displays of several sizes.
    std::optional<Process> screen;
    std::string display;
};

TEST_F(LongRealProgram, AClickOnAcceptReachesTheSaveWhileASecondCopyIsTurnedAway) {
    ASSERT_NO_FATAL_FAILURE(startDisplay());
    Process first(game());
    ASSERT_NO_FATAL_FAILURE(acceptPrivacyNotice(first));
    EXPECT_TRUE(first.hasSaid("Playing without sound"));

    Process second(game());
    EXPECT_TRUE(eventually([&] { return second.hasSaid("Marvoni is already running."); }));
    // The line is printed whether or not a box follows; being alive a moment later shows that the
    // program waits for an answer.
    usleep(300'000);
    EXPECT_FALSE(second.hasEnded()) << "its message box waits for an answer";
    answerBox(second);
    EXPECT_EQ(second.exitCode(), 1);

    // The first copy must have ended before its save is opened here.
    EXPECT_EQ(first.close(), 0);
    EXPECT_FALSE(first.hasSaid("fault")) << first.output();
    EXPECT_EQ(SqliteSavedValues(saveDirectory()).getInt("HasAgreedWithPrivacy"), 1);

    // The database shell holds the save from its first answer until its input ends.
    const std::string input = home / "shell input";
    ASSERT_EQ(mkfifo(input.c_str(), 0600), 0);
    // Opened for both directions, since opening a pipe for writing alone would block until there
    // is a reader. O_CLOEXEC keeps the programs started below from holding this end open, or the
    // shell's input would not end when the test closes it.
    const int writer = open(input.c_str(), O_RDWR | O_CLOEXEC);
    Process reader("sqlite3 -cmd 'SELECT 1 FROM saved LIMIT 1;' '" + saveDirectory() + "/save.db' <'" + input + "'");
    // The third copy is started only when the shell has answered, as before that the save may not
    // be held yet.
    ASSERT_TRUE(eventually([&] { return reader.hasSaid("1\n"); })) << reader.output();
    Process third(game());
    EXPECT_TRUE(eventually([&] {
        return third.hasSaid("Marvoni cannot open its save at " + saveDirectory() +
                             "/save.db: another program has it open, such as a backup or a sync tool. Close that "
                             "program, then start Marvoni again.");
    })) << third.output();
    answerBox(third);
    EXPECT_EQ(third.exitCode(), 1);
    // Ends the shell's input, and with it the shell.
    close(writer);
    EXPECT_EQ(reader.exitCode(), 0);
}

TEST_F(LongRealProgram, ADamagedSaveIsSetAsideAndTheGameStarts) {
    const std::string rubbish(5000, 'x');
    writeFile(saveDirectory() + "/save.db", rubbish);
    ASSERT_NO_FATAL_FAILURE(startDisplay());
    Process running(game());
    ASSERT_NO_FATAL_FAILURE(acceptPrivacyNotice(running));
    EXPECT_EQ(running.close(), 0);
    // The damaged file must survive byte for byte under its new name, beside the fresh save.
    EXPECT_TRUE(readFile(saveDirectory() + "/save.db.damaged-1") == rubbish);
    EXPECT_EQ(SqliteSavedValues(saveDirectory()).getInt("HasAgreedWithPrivacy"), 1);
}

TEST_F(LongRealProgram, TheQuitBoxClosedByItsCloseButtonMeansKeepPlaying) {
    ASSERT_NO_FATAL_FAILURE(startDisplay());
    // This game runs inside the test process, so the display has to be in the test's own
    // environment.
    setenv("DISPLAY", displayName().c_str(), 1);
    // The game that earlier tests ran here without a display holds SDL to its driver for that.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    Application game(saveDirectory(), Window::Mode::visible);
    const auto windowInTheMiddle = [&] {
        const std::string location = xdotool("mousemove 640 240 getmouselocation");
        return location.substr(location.rfind(':') + 1);
    };
    // Has to be read before a box opens, as the box is recognised by being a different window at
    // the same point.
    const std::string gameWindow = windowInTheMiddle();
    const auto box = [&] {
        std::string found;
        eventually([&] { return (found = windowInTheMiddle()) != gameWindow; });
        return found;
    };
    const auto ask = [&] { return game.askToQuit("Your latest progress is not saved."); };

    // Asking blocks until the box is answered, so it runs on another thread while this one finds
    // the box and answers it.
    auto closed = std::async(std::launch::async, ask);
    EXPECT_TRUE(pressCloseButton(displayName(), std::stoul(box())));
    EXPECT_FALSE(closed.get()) << "a closed box quits";

    auto answered = std::async(std::launch::async, ask);
    xdotool("windowfocus " + box() + " key Return");
    EXPECT_TRUE(answered.get()) << "Return is Quit anyway";
    unsetenv("DISPLAY");
}

TEST_F(LongRealProgram, WhatItCannotRunWithoutIsNamedInOneLine) {
    // startDisplay has not been called in this test, so the game gets no DISPLAY.
    expectRefusal(game(), "there is no display");

    const std::string installed = DesktopDevice::programDirectory();
    ASSERT_EQ(Process("cp '" + installed + "/marvoni' '" + home / "game'").exitCode(), 0);
    // The copied program looks for its content beside itself, and finds an archive that breaks off
    // after 100'000 bytes. There is still no display, so this also shows that the content is
    // checked first.
    writeFile(home / "data/builtin.zip", readFile(installed + "/data/builtin.zip")->substr(0, 100'000));
    expectRefusal(game(home / "game"), "cannot read the game's content");

    // Not by its permissions, which do not stop an administrator.
    removeFile(saveDirectory() + "/save.db");
    // Writing a file below save.db makes a folder of that name. A save left there by an earlier
    // run is removed first, as it would stand in the way.
    writeFile(saveDirectory() + "/save.db/in the way", "");
    Process refused(game());
    EXPECT_EQ(refused.exitCode(), 1);
    EXPECT_EQ(refused.output(),
              "Marvoni cannot open its save at " + saveDirectory() + "/save.db: there is a folder in its place.\n");
}

TEST_F(LongRealProgram, WhatKeepsItFromStartingIsShownInABox) {
    ASSERT_NO_FATAL_FAILURE(startDisplay());
    const std::string installed = DesktopDevice::programDirectory();
    ASSERT_EQ(Process("cp '" + installed + "/marvoni' '" + home / "game'").exitCode(), 0);
    writeFile(home / "data/builtin.zip", readFile(installed + "/data/builtin.zip")->substr(0, 100'000));
    // A plain file where the first case needs a folder. The last line of the test checks that the
    // game left it as it was.
    writeFile(home / "in the way", "");
    struct Case {
        std::string dataHome;
        std::string program;
        std::string words;
    };
    const Case cases[] = {
        {home / "in the way", installed + "/marvoni",
         "Marvoni cannot open its save at " + home / "in the way/marvoni/save.db" +
             ": its folder cannot be made, as there is a file at " + home / "in the way."},
        {home.path(), home / "game", "Marvoni cannot run: cannot read the game's content"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.words);
        // game() puts this into the command, so it must be set before the program is started.
        dataHome = each.dataHome;
        Process refused(game(each.program));
        EXPECT_TRUE(eventually([&] { return refused.hasSaid(each.words); })) << refused.output();
        usleep(300'000);
        EXPECT_FALSE(refused.hasEnded()) << "its message box waits for an answer";
        EXPECT_TRUE(answerBox(refused));
        EXPECT_EQ(refused.exitCode(), 1);
        EXPECT_EQ(std::ranges::count(refused.output(), '\n'), 1) << refused.output();
    }
    EXPECT_EQ(readFile(home / "in the way"), "");
}

// Where a window manager frames it, the first window and its frame fit in the part of the desktop left to windows, also
// where the window manager gives the window a size of its own as it takes it; and the first frame is drawn for the size
// that the window really has, to its last row.
TEST_F(LongRealProgram, TheFirstWindowFitsItsDesktopFrameIncludedAndItsFirstFrameFillsIt) {
    // Writes an openbox configuration that forces a size on every window. The answer begins with a
    // space, ready to be added to the command.
    const auto sizing = [&](const char* name, const char* width, const char* height) {
        writeFile(home / name, std::string(R"(<?xml version="1.0"?><openbox_config xmlns="http://openbox.org/3.4/rc">
            <applications><application class="*"><size><width>)") +
                                   width + "</width><height>" + height +
                                   "</height></size></application></applications></openbox_config>");
        return " --config-file '" + home / name + "'";
    };
    // The sizes keep to 16:9 in whole pixels: 695 rows allow 695 * 16 / 9 = 1235 columns, and 1022
    // columns allow 574 rows. Larger desktops get the full 1280 x 720. A forced 1279 x 700 does
    // not fit with its frame and is brought down to 1235 x 695, while 1100 x 600 fits and stays.
    const struct {
        std::string desktop, windowManager;
        Vec2 inside;
    } cases[] = {{"1280x720", "", {1235, 695}},
                 {"1024x600", "", {1022, 574}},
                 {"1366x768", "", {1280, 720}},
                 {"1536x864", "", {1280, 720}},
                 {"1280x720", sizing("too large.xml", "1279", "700"), {1235, 695}},
                 {"1280x720", sizing("its own.xml", "1100", "600"), {1100, 600}}};
    for (const auto& [desktop, windowManager, inside] : cases) {
        SCOPED_TRACE(desktop + windowManager);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_NO_FATAL_FAILURE(startDisplay(desktop));
        Process manager("env " + display + " openbox" + windowManager);
        // A window opened before the window manager is there would not be framed as it opens.
        ASSERT_TRUE(eventually([&] { return hasWindowManager(displayName()); }));
        setenv("DISPLAY", displayName().c_str(), 1);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        {
            // Lives in a block of its own, so that its connection is closed before the screen
            // goes; Xlib ends the whole process when a server disappears under it.
            Application game(saveDirectory(), Window::Mode::visible);
            game.window.handleEvents();
            game.window.draw();
            const TemporaryDirectory shots;
            game.window.savePicture(shots / "first.png");
            const std::string id = xdotool("search --name '^Marvoni$'");
            std::optional<WindowOnScreen> placed;
            // The window manager answers in its own time, so the game keeps handling events until
            // the window has the expected size.
            EXPECT_TRUE(eventually([&] {
                game.window.handleEvents();
                placed = windowOnScreen(displayName(), std::stoul(id));
                return placed && placed->inside.size() == inside;
            })) << (placed ? placed->inside.size().x : 0)
                << " x " << (placed ? placed->inside.size().y : 0);
            ASSERT_TRUE(placed);
            EXPECT_TRUE(fitsIn(placed->inside, placed->workArea, placed->frame));

            // The picture was saved before the wait above, so it shows the size of the first frame
            // and not of a later one.
            const Surface first(IMG_Load((shots / "first.png").c_str()));
            ASSERT_TRUE(first);
            EXPECT_EQ(first->w, static_cast<int>(inside.x)) << "the first frame is drawn for that size";
            EXPECT_EQ(first->h, static_cast<int>(inside.y));
        }
        unsetenv("DISPLAY");
        screen.reset();
    }
}

} // namespace
} // namespace marvoni
