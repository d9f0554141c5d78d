// Files that are cut short or have a bit flipped give a clear error or sane play: no crash, no hang, no lost save.
// Each test always tries the same damage; --gtest_random_seed=N tries other.
#include "FailingWrites.h"
#include "core/GameEconomy.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/objects/Registry.h"
#include "engine/scenes/Scenes.h"
#include "levels/LevelPlan.h"
#include "meta/MapScenes.h"
#include "platform/Files.h"
#include "platform/PhysfsResources.h"
#include "platform/SqliteSavedValues.h"
#include "platform/TemporaryDirectory.h"
#include "platform/Window.h"
#include "platform/providers/Providers.h"
#include "platform/providers/local/ProviderScreens.h"
#include "playtest/AutoPlayer.h"
#include "playtest/Saves.h"
#include "playtest/Shifts.h"
#include "playtest/Traveller.h"
#include "playtest/TruckShifts.h"
#include "services/bundles/AssetsLoadingScript.h"
#include "shift/screens/Dialog.h"

#include <gtest/gtest.h>

namespace marvoni {
namespace {

// Holds every message that is not mere info, one to a line. restartWith empties it, so that it
// tells of one damaged file at a time.
std::string errorsLogged;

class DamagedFiles : public testing::Test {
protected:
    // The earlier sink is kept so that the destructor can put it back for the tests that follow.
    DamagedFiles()
        : earlierSink(setLogSink([](LogLevel level, const std::string& message) {
              if (level != LogLevel::info)
                  errorsLogged += message + '\n';
          })) {}
    ~DamagedFiles() override { setLogSink(earlierSink); }

    template <class List>
    auto oneOf(const List& list) {
        // The list must not be empty, as there would be no element to answer with.
        return *std::next(std::begin(list), random.below(0, static_cast<int>(std::size(list))));
    }

    /// Somewhere after `from`. Most flips keep a digit a digit, or a letter a letter, so that the file still parses.
    std::string damaged(std::string bytes, std::size_t from = 0) {
        std::size_t place = random.below(static_cast<int>(from), static_cast<int>(bytes.size()));
        // One number picks the kind of damage. Below 0.1 the file is cut at the place. Below 0.5
        // the place moves on to a digit that is likely to be a value, and below 0.7 to the next
        // digit of whatever kind. Above that it stays where it fell, and from 0.8 on all eight
        // bits may flip instead of the low four.
        const float dice = random.between(0, 1);
        if (dice < 0.1f)
            return bytes.substr(0, place);
        // Most digits are mere positions. Those of fields, ranges and arguments are counts, indices and amounts.
        const auto isWanted = [&](std::size_t at) {
            // In ": 40" this finds the 4, two characters behind the colon, and in "(3" the 3. The
            // test of `at` keeps the look back inside the string.
            return std::isdigit(static_cast<unsigned char>(bytes[at])) &&
                   (dice > 0.5f || (at > 1 && (bytes[at - 2] == ':' || bytes[at - 2] == '.' || bytes[at - 1] == '(')));
        };
        // Where no wanted digit follows, the search stops at the last byte, and that one is
        // damaged.
        while (dice < 0.7f && place + 1 < bytes.size() && !isWanted(place))
            ++place;
        // A flip among the low four bits turns '4' into '5', '6', '0' or '<', so the file often
        // still parses, with another number in it.
        bytes[place] ^= 1 << random.below(0, dice < 0.8f ? 4 : 8);
        return bytes;
    }

    /// Starts the game with that file in place of its own.
    void restartWith(const std::string& file, const std::string& bytes) {
        writeFile(overlay / file, bytes);
        // Emptied before the start, since the damage may be logged while the services boot.
        errorsLogged.clear();
        player.bootServices();
    }

    /// Whatever the scene was, the game is quit afterwards. Faults are what a damaged file may well cause.
    void expectSaveIsWhole() {
        player.quit();
        player.takeFaults();
        EXPECT_EQ(player.save().getInt("HasAgreedWithPrivacy"), 1);
        // The play may have won further levels, so the 14 that SetUp wrote are the least that must
        // remain.
        EXPECT_GE(player.save().getInt(GameConstants::levelNumber), levelsDone);
    }

    void tapAround() {
        for (int taps = 0; taps < 25 && player.isRunning(); ++taps) {
            // The controls are looked up anew for each tap, because the last tap may have changed
            // what is there. With 25 taps at most and 0.7 seconds after each, this takes up to
            // 17.5 seconds of play.
            auto controls = player.find<Component>();
            std::erase_if(controls, [](auto each) { return !each->type().implementation->handlesTaps; });
            // Some controls offer no point to tap. After 20 draws without one, this tap is
            // skipped.
            for (int tries = 0; tries < 20 && !controls.empty(); ++tries) {
                if (const auto point = Player::pointOn(oneOf(controls))) {
                    player.tap(*point);
                    break;
                }
            }
            player.wait(0.7f);
        }
    }

    /// Answers whether it could.
    bool open(const std::string& scene) {
        try {
            // A scene that belongs to a level plan opens as a shift on the last level of that
            // plan, and the truck as a truck shift. Other scenes open by name.
            const auto plan = std::ranges::find(levelPlans(), scene, &LevelPlan::sceneName);
            if (plan != levelPlans().end())
                openShift(player, {plan->last, 1, plan->isEvent});
            else if (scene == "MG Table")
                openTruckShift(player, 3);
            else
                player.open(scene);
            return true;
        } catch (const std::runtime_error& error) {
            // The message goes to the log because ScenesAndPrefabs looks there for the name of a
            // .json file when a scene did not open.
            logError(error.what());
            return false;
        }
    }

    void SetUp() override {
        writeSave(player, {.mainLevels = levelsDone, .eventLevels = 3, .coins = 900, .gems = 90, .stock = 2});
        unlockItemsBefore(player, false, levelsDone + 1);
    }

    std::string original(const std::string& file) { return player.content().read(file).value(); }

    static constexpr int levelsDone = 14;
    LogSink earlierSink;
    // Made anew for each test, so the damage does not depend on which tests ran before.
    Random random{static_cast<std::uint64_t>(GTEST_FLAG_GET(random_seed))};
    // Must stay above the player, which takes this path when it is built and is destroyed before
    // the directory goes.
    TemporaryDirectory overlay;
    Player player{{.fixtures = {overlay.path()}, .windowSize = screenSize * 0.5f}};
};

TEST_F(DamagedFiles, LevelFiles) {
    // The file ends with the level that is played, so that the damage can be aimed at that.
    constexpr int level = levelsDone + 1;
    const Data whole = Data::load(player.content(), GameEconomy::mainLevelFile);
    Data levels = Data::array();
    for (int number = 0; number < level; ++number)
        levels.add(whole[0][number]);
    // Measured before level 15 is added. The outer bracket adds one character in front and the
    // closing bracket of the shorter array falls away, so this size is also where level 15 begins
    // in the text.
    const std::size_t start = levels.dump().size();
    const std::string text = Data::array().add(levels.add(Data::array().add(whole[0][level][0]))).dump();

    const auto with = [&](const std::string& member, const std::string& digits) {
        // The digits go in front of the value at the last mention of the member, which makes a 3
        // into 43.
        return std::string(text).insert(text.rfind(member) + member.size(), digits);
    };
    std::vector<std::string> files{with("\"Side Target Number\":", "4"), with("\"GP_NO\":", "8"),
                                   with("\"Unlock Items\":[", "77")};
    // Three files have aimed damage, and the other 17 have random damage from the start of level
    // 15 on.
    while (files.size() < 20)
        files.push_back(damaged(text, start));

    int played = 0;
    for (const std::string& bytes : files) {
        SCOPED_TRACE(bytes.substr(start));
        writeSave(player, {.mainLevels = levelsDone});
        // All rounds share one save, so what the last round may have left for this level is
        // removed, and the energy is filled up again.
        player.save().remove(GameConstants::levelNumber + (subLevels + level));
        player.save().setInt(totalEnergy, 5);
        restartWith(GameEconomy::mainLevelFile, bytes);
        player.open(mapScenes[0].name);
        Traveller traveller(player);
        traveller.press(player.object("Road/" + std::to_string(level)));
        // Either the level can still be offered, and then its shift must come to an end, won or
        // lost, or the log must name the level file.
        if (isDialogOpen(player.object("Target screen"))) {
            traveller.press("Target screen/Play");
            traveller.arriveAt("Table 1");
            EXPECT_NE(autoplay(player).note, "never ends");
            ++played;
        } else {
            EXPECT_NE(errorsLogged.find(GameEconomy::mainLevelFile), std::string::npos) << errorsLogged;
        }
        expectSaveIsWhole();
    }
    // Without this the test would pass even if every file had been refused and nothing played.
    EXPECT_GT(played, 0);
}

TEST_F(DamagedFiles, ScenesAndPrefabs) {
    const auto scenes = world().scenes->library.scenes();
    int opened = 0;
    for (const auto& [scene, sceneFile] : scenes) {
        // A start with sound files, so that check can list what the scene needs before anything is
        // damaged.
        player.bootServices();
        std::set<std::string> files = world().scenes->check(scene);
        std::erase_if(files, [](const std::string& file) { return !file.ends_with(".json"); });
        // Each scene is tried twice: with its own file damaged, then with a random one of the
        // .json files that it needs.
        for (const std::string& file : {sceneFile, oneOf(files)}) {
            SCOPED_TRACE(scene + ", " + file);
            const std::string sound = original(file);
            try {
                restartWith(file, damaged(sound));
            } catch (const ContentError& error) {
                // Some damage already stops the start. Once it is logged, the scene is not opened
                // below, and the message must name a .json file.
                logError(error.what());
            }
            if (errorsLogged.empty() && open(scene)) {
                tapAround();
                ++opened;
            } else {
                EXPECT_NE(errorsLogged.find(".json"), std::string::npos) << errorsLogged;
            }
            // The sound bytes go back, so that only one file is damaged at a time.
            writeFile(overlay / file, sound);
            expectSaveIsWhole();
        }
    }
    EXPECT_GT(opened, 0);
}

TEST_F(DamagedFiles, Drawings) {
    std::vector<std::string> drawings = player.content().files();
    std::erase_if(drawings, [](const std::string& file) { return !file.ends_with(".svg"); });
    // Each lies beside its original, where it finds the other drawings that it uses.
    std::vector<std::string> names;
    for (int round = 0; round < 100; ++round) {
        const std::string file = oneOf(drawings);
        // The round is part of the name because one drawing may be picked more than once.
        names.push_back(file.substr(0, file.rfind('.')) + "_damaged" + std::to_string(round));
        writeFile(overlay / (names.back() + ".svg"), damaged(original(file)));
    }
    player.content().mount(overlay.path());
    player.bootEmpty();

    int drawn = 0;
    for (const std::string& name : names) {
        try {
            // For the name "a/b_damaged3" the text ends in "Image": "/a/b_damaged3"}.
            const auto picture = player.place(R"({"at": [640, 360], "Image": "/)" + name + "\"}");
            player.window().draw();
            picture->destroyNow();
            ++drawn;
        } catch (const ContentError& error) {
            // A drawing may be refused, but the error has to say which one it was.
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
        }
    }
    EXPECT_GT(drawn, 0);
    expectSaveIsWhole();
}

TEST_F(DamagedFiles, Bundles) {
    player.startOver(true);
    writeSave(player, {.mainLevels = levelsDone});
    const std::string address = "data/bundles/high/table-6.zip";
    const std::string bundle = readFile(providers().gameDirectory + '/' + address).value();
    // These four bytes begin an entry of a zip file's central directory. The first of them marks
    // where the packed files end and the list of them starts.
    const std::size_t directory = bundle.find("PK\x01\x02");
    const auto loader = AssetsLoadingScript::instance;
    const auto load = [&] {
        loader->LoadTableDLCButton(0);
        player.wait(1.5f);
        return loader->isDownloadedSpecificTableBundle[0];
    };
    // The sound bundle is loaded once from the real directory. This leaves a copy in the cache and
    // gives the contents that each later round is compared with.
    ASSERT_TRUE(load());
    const std::string cached = player.device.directory + "/bundles/" + loader->assetTableBundleNames[0] + ".zip";
    const auto contents = [&] {
        std::map<std::string, std::optional<std::string>> files;
        for (const std::string& file : player.content().files())
            if (file.starts_with("restaurants/table6/"))
                files[file] = player.content().read(file);
        return files;
    };
    const auto sound = contents();

    // From here on bundles are fetched from the overlay, where they can be damaged.
    providers().gameDirectory = overlay.path();
    int refused = 0;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        // Four rounds cover each pairing: the damage falls anywhere or only from the central
        // directory on, and it hits the cached copy in even rounds and the fetched one in odd
        // rounds.
        const std::string bytes = damaged(bundle, round % 4 < 2 ? 0 : directory);
        const bool isInCache = round % 2 == 0;
        removeFile(cached);
        // The cache starts empty and the source sound. The next line then damages just one of the
        // two.
        writeFile(overlay / address, bundle);
        writeFile(isInCache ? cached : overlay / address, bytes);
        if (!load()) {
            ++refused;
            // A load may fail only when the source itself is damaged. A bad cached copy has a
            // sound source to be replaced from.
            EXPECT_FALSE(isInCache) << "a damaged copy is fetched again";
            EXPECT_FALSE(isRegularFile(cached));
            // The source is mended before the retry, which then has to succeed, as the contents
            // below must match.
            writeFile(overlay / address, bundle);
            player.tapText("Retry");
            player.wait(1.5f);
        }
        EXPECT_TRUE(contents() == sound);
    }
    EXPECT_GT(refused, 0);
    expectSaveIsWhole();
}

TEST_F(DamagedFiles, TheSaveItself) {
    constexpr int keys = 600;
    const auto writeAll = [](SavedValues& save, int value) {
        for (int key = 0; key < keys; ++key)
            save.setInt("Key " + std::to_string(key), value);
        return save.commit();
    };
    TemporaryDirectory home;
    // The temporary store is gone at the end of this statement, so the file is closed before it is
    // read.
    writeAll(*std::make_unique<SqliteSavedValues>(home.path()), 5);
    const std::string sound = readFile(home / "save.db").value();

    constexpr int pageSize = 4096;
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        // Most of what holds the file together is at the start of its pages.
        std::string bytes = sound;
        const int page = random.below(0, std::ssize(sound) / pageSize);
        constexpr int writeVersion = 18;
        // SQLite will not write to a file whose write version is above 2. The flip makes 1 into 5
        // or 2 into 6, so round 1 has a save that can be read but not written.
        bytes[writeVersion] ^= round == 1 ? 4 : 0;
        // Odd rounds hit any byte of the page, even ones its first 16. On page 0 that is 110,
        // since SQLite's file header takes up the first 100 bytes there.
        bytes[page * pageSize + random.below(0, round % 2   ? pageSize
                                                : page == 0 ? 110
                                                            : 16)] ^= 1 << random.below(0, 8);
        // Also clears away whatever the last round left beside the save.
        removeFilesIn(home.path());
        // Every tenth round uses `damaged` instead, which may also cut the file short.
        writeFile(home / "save.db", round % 10 == 0 ? damaged(sound) : bytes);

        // Whatever is lost with the damage, nothing that is earned afterwards may be.
        errorsLogged.clear();
        EXPECT_TRUE(writeAll(*std::make_unique<SqliteSavedValues>(home.path()), 100'000)) << errorsLogged;
        // A second store reads the file after the first has closed, so the values come from the
        // disk. As 100'000 differs from the 5 written at first, an old value that comes back is
        // noticed too.
        const SqliteSavedValues later(home.path());
        for (int key = 0; key < keys; ++key)
            ASSERT_EQ(later.getInt("Key " + std::to_string(key)), 100'000) << key;
    }
}

TEST(DamagedSave, ThePlayerIsToldOnceWhereTheDamagedCopyLies) {
    const LogSink earlierSink = setLogSink([](LogLevel, const std::string&) {});
    TemporaryDirectory home;
    {
        // The braces close this store before its file is read.
        SqliteSavedValues sound(home.path());
        sound.setInt("Coins", 40);
        sound.commit();
    }
    std::string header = readFile(home / "save.db").value();
    constexpr int writeVersion = 18;
    header[writeVersion] ^= 4;
    struct Case {
        std::string bytes;
        std::string words;
        int coins;
    };
    // In the first case no part of the file is a database, so the coins are lost. In the second
    // only the write version is wrong, so the 40 coins can still be read.
    const Case cases[] = {
        {std::string(5000, 'x'), "Your save could not be read, so the game starts afresh. The damaged save is kept at ",
         0},
        {header, "Your save was damaged. What it held is carried over to a new one, and the damaged save is kept at ",
         40},
    };
    for (const Case& each : cases) {
        removeFilesIn(home.path());
        writeFile(home / "save.db", each.bytes);
        Player player({.dataDirectory = home.path()});
        player.boot();
        // The slash binds before the plus, so this is the sentence followed by the full path. The
        // last dot ends the sentence and is not part of the file's name.
        const std::string words = each.words + home / "save.db.damaged-1.";
        player.wait(1);
        EXPECT_TRUE(player.sees(words)) << words;
        EXPECT_EQ(player.save().getInt("Coins"), each.coins);
        // With the second waited above this makes 16, just past the 15 for which the notice stays.
        player.wait(15);
        EXPECT_FALSE(player.sees("damaged")) << "it is told once";
        player.boot();
        player.wait(1);
        EXPECT_FALSE(player.sees("damaged")) << "it is told once";
    }

    // A sound save says nothing.
    Player player({.dataDirectory = home.path()});
    // The directory still holds the new save of the last case, and a new Player must not bring the
    // notice back.
    player.boot();
    player.wait(1);
    EXPECT_FALSE(player.sees("damaged"));
    setLogSink(earlierSink);
}

/// Plays on, and answers for how long the words were on screen with nothing drawn over them.
double secondsSeen(Player& player, const std::string& words, float seconds) {
    const auto isSeen = [&] {
        const Ref<Object> notice = player.object("Damaged save");
        // The words are looked for first, as the notice need not exist when they are not on
        // screen. With no sheet open, all_of is true.
        return player.sees(words) && std::ranges::all_of(player.find<ProviderSheet>(), [&](Ref<ProviderSheet> sheet) {
                   return notice->liesOver(sheet);
               });
    };
    int steps = 0;
    for (int step = 0; step < seconds * stepsPerSecond; ++step) {
        player.step();
        steps += isSeen();
    }
    return static_cast<double>(steps) / stepsPerSecond;
}

TEST(DamagedSave, ItIsToldForFifteenSecondsOnScreenWhateverCoversTheGameMeanwhile) {
    const LogSink earlierSink = setLogSink([](LogLevel, const std::string&) {});
    TemporaryDirectory home;
    const std::string words = "The damaged save is kept at " + home / "save.db.damaged-1.";
    struct Case {
        std::string name;
        /// A start that set the save aside, and failed before it could show anything, as without a display.
        bool startFailedFirst;
        std::function<double(Player&)> play;
    };
    const Case cases[] = {
        {"the advertisement after Play", false,
         [&](Player& player) {
             // Five seconds, then 35 more. The time that the advertisement lies over the notice is
             // not counted.
             player.tap("Play");
             const double loading = secondsSeen(player, words, 5);
             EXPECT_EQ(player.find<ProviderSheet>().size(), 1u) << "the advertisement is up";
             return loading + secondsSeen(player, words, 35);
         }},
        {"the notice that progress cannot be saved", false,
         [&](Player& player) {
             double seen = 0;
             {
                 // Writes fail only inside these braces. The changed value gives the save
                 // something to write, and the 20 seconds afterwards pass with writing possible
                 // again.
                 const FailingWrites failing;
                 player.save().setInt("Coins", 7);
                 seen = secondsSeen(player, words, 20);
             }
             return seen + secondsSeen(player, words, 20);
         }},
        {"nothing, after a start that failed", true, [&](Player& player) { return secondsSeen(player, words, 40); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        removeFilesIn(home.path());
        writeFile(home / "save.db", std::string(5000, 'x'));
        // This store is gone at once, and the Player below finds a save that was already replaced.
        // It must still learn of the damage.
        if (each.startFailedFirst)
            SqliteSavedValues failedStart(home.path());
        Player player({.dataDirectory = home.path()});
        player.save().setInt("HasAgreedWithPrivacy", 1);
        player.boot();
        const double atTheMenu = secondsSeen(player, words, 2.5f);
        // The notice has to come up within half a second of the 2.5.
        EXPECT_GT(atTheMenu, 2);
        // Each case plays 40 seconds more, far longer than the notice needs. A sum below 15 means
        // that covered time was counted as shown, and one above it that the notice started over.
        EXPECT_NEAR(atTheMenu + each.play(player), 15, 0.05);
        player.boot();
        EXPECT_EQ(secondsSeen(player, words, 5), 0) << "it is told once";
    }
    setLogSink(earlierSink);
}

} // namespace
} // namespace marvoni
