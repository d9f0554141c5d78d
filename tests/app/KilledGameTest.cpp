// The game is played in a child process and killed outright, two hundred times in all, at moments it cannot foresee.
#include "core/GameEconomy.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/widgets/Text.h"
#include "levels/LevelPlan.h"
#include "meta/MapScenes.h"
#include "platform/Files.h"
#include "platform/SqliteSavedValues.h"
#include "platform/TemporaryDirectory.h"
#include "playtest/AutoPlayer.h"
#include "playtest/Cards.h"
#include "playtest/Saves.h"
#include "playtest/Shifts.h"
#include "playtest/Traveller.h"
#include "services/store/Goods.h"
#include "services/store/Shop.h"
#include "shift/Table.h"
#include "shift/cards/UpgradeCard.h"
#include "shift/screens/Dialog.h"
#include "tutorial/Chains.h"
#include "tutorial/Tutorial.h"
#include "tutorial/UnfinishedLead.h"

#include <csignal>
#include <ctime>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sys/wait.h>

namespace marvoni {
namespace {

/// The kernel sends the signal, in the middle of whatever is being done by then.
void killThisProcessIn(double seconds) {
    constexpr long nanosecondsPerSecond = 1'000'000'000;
    // The extra nanosecond keeps the delay above zero, since a zero delay would disarm the timer
    // and the process would live on. 1.5 seconds become 1'500'000'001 nanoseconds, which are split
    // below into 1 second and 500'000'001 nanoseconds.
    const long nanoseconds = 1 + static_cast<long>(seconds * nanosecondsPerSecond);
    sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    const itimerspec delay{.it_value = {nanoseconds / nanosecondsPerSecond, nanoseconds % nanosecondsPerSecond}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0)
        throw std::runtime_error("cannot set a timer");
}

// Plays the game in runs that share nothing but the files in `home`. A test sets up a save with
// startAfresh, has a child killed over it with playUntilKilled, and then looks at leftBehind or
// lets a further run recover with play. The tests stop their rounds at the first failure, since a
// fatal assertion in a helper returns from that helper only.
class LongKilledGame : public testing::Test {
protected:
    // Messages at info level are dropped and the rest go to stderr. The sink that was set before
    // is kept, and the destructor puts it back for the tests that follow.
    LongKilledGame()
        : earlierSink(setLogSink([](LogLevel level, const std::string& message) {
              if (level != LogLevel::info)
                  std::fprintf(stderr, "%s\n", message.c_str());
          })) {}
    ~LongKilledGame() override { setLogSink(earlierSink); }

    using Play = std::function<void(Player&)>;

    /// A run that ends in peace.
    void play(const Play& play) {
        // The player is gone when this returns, so the next run or leftBehind finds its files
        // closed.
        Player player({.dataDirectory = home.path(), .asShipped = true});
        play(player);
    }

    void startAfresh(const SavedGame& game) {
        // The store's ledger and the test's own notes lie in this folder as well, so they start
        // empty too.
        removeFilesIn(home.path());
        play([&](Player& player) { writeSave(player, game); });
    }

    /// A run that gets ready, and then repeats `turn` until it is killed. The first turn shows how long one takes, so
    /// that the kill falls anywhere in the next two however fast the machine is.
    void playUntilKilled(const Play& getReady, const Play& turn) {
        // Both numbers are drawn before the fork. A child draws from a copy of `random`, so
        // drawing there would give each round the same numbers.
        const auto seed = static_cast<std::uint64_t>(random.below(1, 1 << 30));
        const float turnsToLive = random.between(0, 2);
        const pid_t game = fork();
        if (game == 0) {
            try {
                Player player({.dataDirectory = home.path(), .seed = seed, .asShipped = true});
                getReady(player);
                const std::clock_t start = std::clock();
                turn(player);
                // Set only after one whole turn, so each run has completed at least one, and the
                // checks of the tests count on that. A turn that took 0.4 seconds with 1.5 turns
                // to live gives a kill 0.6 seconds from here, in the middle of the second turn
                // after this.
                killThisProcessIn(turnsToLive * static_cast<float>(std::clock() - start) / CLOCKS_PER_SEC);
                // A fault ends the loop and so leads to the exit below, which the parent reports
                // as a failure.
                while (player.faults().empty())
                    turn(player);
            } catch (const std::exception& error) {
                logError(error.what());
            }
            // The child must not return into the test, where it would carry on with the remaining
            // rounds as a second copy of the test program.
            _exit(1);
        }
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
    }

    /// The save as the next run will find it. It is read from a copy, so that recovering is left to that run.
    std::unique_ptr<SavedValues> leftBehind() {
        // Each call replaces the folder of the call before, so a save from an earlier call must
        // not be used after the next one.
        const std::string& copy = copies.emplace().path();
        // SQLite keeps committed changes in the -wal file until they are moved into the database.
        // Without it the copy would lack the latest commits. A file that does not exist is
        // skipped.
        for (const std::string file : {"/save.db", "/save.db-wal"})
            if (const auto bytes = readFile(home.path() + file))
                writeFile(copy + file, *bytes);
        auto save = std::make_unique<SqliteSavedValues>(copy);
        // A save that had been lost would be opened as a new, empty one without complaint; this
        // value tells the two apart.
        EXPECT_EQ(save->getInt("HasAgreedWithPrivacy"), 1) << "the save is lost";
        return save;
    }

    TemporaryDirectory home;

private:
    LogSink earlierSink;
    // A fixed seed, so the sequence of seeds and lifetimes is the same each time the test runs,
    // though the exact moment of a kill still depends on the machine.
    Random random{1};
    std::optional<TemporaryDirectory> copies;
};

TEST_F(LongKilledGame, EveryProductThatWasPaidForIsGrantedWholeAndOnce) {
    const std::string ledger = home / "test-store-pending.txt";
    // Each purchase in the store's ledger is also put by here, before the game can have completed it.
    const std::string payments = home / "payments.txt";
    // Keyed by transaction, so a purchase that is read from both files, or stays in the ledger for
    // several rounds, is counted once.
    std::map<std::string, const Goods*> paid;
    // The first word of a line is the transaction and the second the product. Answers how many
    // lines the file had.
    const auto noteAndCount = [&](const std::string& file) {
        const std::vector<std::string> lines = split(readFile(file).value_or(""), '\n');
        for (const std::string& line : lines)
            paid[split(line, ' ').at(0)] = Goods::find(split(line, ' ').at(1));
        return lines.size();
    };
    // Compares each counter in the save with the exact sum over the purchases that `isGranted`
    // accepts, so one that was granted twice, or only in part, shows up as a difference.
    const auto expectGoodsOf = [&](const SavedValues& save, const auto& isGranted) {
        constexpr std::pair<Key, int Goods::*> shelves[] = {{totalCoins, &Goods::coins},
                                                            {totalGems, &Goods::gems},
                                                            {totalCandies, &Goods::candies},
                                                            {numberOfInstantCookBoosts, &Goods::instCook},
                                                            {numberOfExtraVailableCustomers, &Goods::addCustomers}};
        for (const auto& [key, amount] : shelves) {
            int expected = 0;
            for (const auto& [transaction, goods] : paid)
                expected += isGranted(transaction) ? goods->*amount : 0;
            EXPECT_EQ(save.getInt(key), expected) << key.str();
        }
    };

    const auto openShop = [](Player& player) {
        player.boot();
        Traveller(player).press("Open shop");
    };
    const auto buySomething = [&](Player& player) {
        const auto shop = findFirst<Shop>();
        shop->buyBundle(shop->inAppIds.at(randomInt(0, std::ssize(shop->inAppIds))));
        player.tap("Confirm");
        // Appends to the notes right after the payment, because the game takes a completed
        // purchase out of the ledger. If the kill comes before this line, the ledger still has the
        // purchase and the parent reads it there.
        writeFile(payments, readFile(payments).value_or("") + *readFile(ledger));
        player.wait(0.4f);
    };

    startAfresh({});
    int killedWhilePending = 0;
    // The save is not reset between rounds, so the sums cover the purchases of all rounds so far.
    for (int round = 0; round < 110 && !HasFailure(); ++round) {
        playUntilKilled(openShop, buySomething);
        noteAndCount(payments);
        removeFile(payments);
        killedWhilePending += noteAndCount(ledger) > 0;
        const auto save = leftBehind();
        // After a kill a purchase may be granted or still pending, and both are right. The goods
        // have to agree with the purchases that the save itself marks as granted.
        expectGoodsOf(*save,
                      [&](const std::string& transaction) { return save->has("GrantedPurchase_" + transaction); });
    }
    EXPECT_GT(killedWhilePending, 0) << "no kill fell between a payment and its completion";

    // One run that is left alone has to finish what is pending: from here on each payment must be
    // granted and the ledger must be empty.
    play(openShop);
    expectGoodsOf(*leftBehind(), [](const std::string&) { return true; });
    EXPECT_EQ(readFile(ledger), "");
    RecordProperty("purchases", static_cast<int>(paid.size()));
    RecordProperty("killedWhilePending", killedWhilePending);
}

TEST_F(LongKilledGame, EverySpinThatWasPaidForBringsOnePrize) {
    constexpr int gems = 100'000;
    constexpr int gemsPerSpin = 20;
    const auto openWheel = [](Player& player) {
        player.open(mapScenes[0].name);
        player.wait(1);
    };
    const auto spin = [](Player& player) {
        // The dialog may already be open, for instance from the turn before, and the map's button
        // is tapped only when it is not.
        if (!player.object("Wheel dialog")->isShown())
            player.tapText("Spin");
        player.wait(0.5f);
        player.tap("Wheel dialog/Spin");
        player.wait(14);
        player.tap("Claim prize");
        player.wait(0.5f);
    };

    startAfresh({.mainLevels = 5, .gems = gems});
    // The rounds share one save, and the prizes are counted once at the end over all of them.
    for (int round = 0; round < 30 && !HasFailure(); ++round)
        playUntilKilled(openWheel, spin);
    // Gives a spin that was paid for but cut off by the last kill the chance to bring its prize.
    play(openWheel);

    const auto save = leftBehind();
    int prizes = 0;
    // These come two to a prize, so a counter of 6 stands for 3 prizes; those in the next loop
    // come singly.
    for (const Key pairs : {numberOfExtraVailableCustomers, numberOfExtraVailableTime, numberOfSecondChance})
        prizes += save->getInt(pairs) / 2;
    for (const Key singles : {numberOfAutoServeCustomerBoosts, numberOfDoubleCoinsBoosts, numberOfInstantCookBoosts,
                              numberOfNoBurnBoosts, numberOfCustomerBoosts})
        prizes += save->getInt(singles);
    const int freeSpins = 1;
    // With 99'400 gems left, 600 were spent, which makes 30 paid spins and, with the free one, 31
    // prizes.
    EXPECT_EQ(prizes, freeSpins + (gems - save->getInt(totalGems)) / gemsPerSpin);
}

TEST_F(LongKilledGame, AnUpgradeIsSavedWithItsPriceAndItsEffect) {
    const auto openUpgrades = [](Player& player) {
        Traveller traveller(player);
        // No free spin comes between.
        player.save().setInt(isTimerRunningForSpinWheel, 1);
        player.save().setInt(spinWheelTimeToStore, 7200);
        player.open(mapScenes[0].name);
        traveller.pressUntil(player.object("Road/20"), [&] { return isDialogOpen(player.object("Target screen")); });
        traveller.press("Target screen/Upgrade");
        player.wait(1);
    };
    const auto offers = [](Player& player) { return nextPurchase(player.find<UpgradeItems>()); };
    const auto upgrade = [&](Player& player) {
        // With nothing left to buy the turn only waits, so the run goes on until its kill.
        if (const auto card = offers(player)) {
            Traveller(player).press(card);
            Traveller(player).press("Buy upgrade");
        }
        player.wait(1);
    };
    const SavedGame rich{.mainLevels = 19, .coins = 100'000};

    // What the save holds between two purchases of a run that is left alone.
    std::vector<std::string> keys{totalCoins};
    // Reads `keys` as it is at the time of the call, so the keys of the cards must be added before
    // the first picture is taken.
    const auto picture = [&](const SavedValues& save) {
        std::vector<int> values;
        for (const std::string& key : keys)
            values.push_back(save.getInt(key));
        return values;
    };
    std::set<std::vector<int>> whole;
    startAfresh(rich);
    play([&](Player& player) {
        openUpgrades(player);
        // Three keys for each card: its own row, the value it raises and the value it shortens.
        for (const auto card : player.find<UpgradeCard>())
            keys.insert(keys.end(), {card->row.key, card->row.raises.key, card->row.shortens.key});
        // Buys in the order of nextPurchase, as the killed runs do, and keeps the state after each
        // purchase. The state before the first one is not in the set; a killed run has always
        // finished its first turn.
        while (offers(player)) {
            upgrade(player);
            whole.insert(picture(player.save()));
        }
    });
    // Makes sure that there were enough different states for the comparison below to mean
    // something.
    ASSERT_GT(whole.size(), 10u);

    for (int round = 0; round < 30 && !HasFailure(); ++round) {
        // While there is still plenty left to buy.
        if (leftBehind()->getInt(totalCoins) < rich.coins - 5000)
            startAfresh(rich);
        playUntilKilled(openUpgrades, upgrade);
        // A save with the coins taken but the card not raised, or the reverse, matches none of the
        // whole states.
        EXPECT_TRUE(whole.contains(picture(*leftBehind()))) << "round " << round;
    }
}

TEST_F(LongKilledGame, AWonLevelIsSavedWithItsGemsAndItsStar) {
    constexpr int firstLevel = 21;
    constexpr int lastBuiltInLevel = 120;
    constexpr int gemsForAFirstJob = 2;
    const auto playNextLevel = [](Player& player) {
        const int level = player.save().getInt(GameConstants::levelNumber) + 1;
        // Past the last level a turn has nothing to play and just passes time until the kill.
        if (level > lastBuiltInLevel)
            return player.wait(1);
        upgradeEverything(player, planOfLevel(false, level).restaurant, 2, level - 1);
        openShift(player, {level});
        autoplay(player);
    };

    int levelsDone = 0;
    for (int round = 0; round < 30 && !HasFailure(); ++round) {
        // Begins again once more than 100 levels are done, so that a run has at least 20 left to
        // play before its kill.
        if (round == 0 || levelsDone > lastBuiltInLevel - 20)
            startAfresh({.mainLevels = levelsDone = firstLevel - 1});
        playUntilKilled([](Player& player) { player.bootServices(); }, playNextLevel);
        const auto save = leftBehind();
        // The first turn wins a level before the timer is even set, so the save must have moved on
        // by one or more.
        EXPECT_GT(save->getInt(GameConstants::levelNumber), levelsDone) << "the level won before the kill is lost";
        levelsDone = save->getInt(GameConstants::levelNumber);
        // Each level from the first one on brings 2 gems: with 25 levels done that is 2 * (25 - 21
        // + 1) = 10.
        EXPECT_EQ(save->getInt(totalGems), gemsForAFirstJob * (levelsDone - firstLevel + 1));
        EXPECT_EQ(save->getInt(GameConstants::levelNumber + (subLevels + levelsDone)), 1);
        // The level that was being played at the kill must not have its star yet, as the level
        // number does not count it.
        EXPECT_FALSE(save->has(GameConstants::levelNumber + (subLevels + (levelsDone + 1))));
    }
}

TEST_F(LongKilledGame, AGuidedShiftThatWasKilledIsLedAgainFromItsFirstHint) {
    constexpr ShiftId cucumberLesson{3};
    constexpr Key cucumberDish = "T1_A2";
    // Taps where the tutorial points. If no hint shows within 10 seconds it only waits a moment,
    // so the turn still ends.
    const auto followTheHand = [](Player& player) {
        const auto isHintUp = [] { return Tutorial::instance && Tutorial::instance->pointedAt; };
        if (player.waitUntil(isHintUp, 10)) {
            player.wait(0.5f);
            player.tap(Tutorial::instance->pointedAt->position());
        }
        player.wait(0.1f);
    };

    int killedWhileLed = 0;
    int killedOnceServed = 0;
    for (int round = 0; round < 30 && !HasFailure(); ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        startAfresh({.mainLevels = cucumberLesson.level - 1});
        const auto getReady = [&](Player& player) {
            openShift(player, cucumberLesson);
            // Moves the kill along the lesson: round 7 follows 2 hints before its timed turn,
            // round 9 follows 4.
            for (int tap = 0; tap < round % 5; ++tap)
                followTheHand(player);
        };
        playUntilKilled(getReady, followTheHand);

        const auto save = leftBehind();
        const bool isUnfinished = save->has(UnfinishedLead::recordOf(0, cucumberLesson.level));
        bool isServed = true;
        // Stays true unless the step of the cucumber dish is still without its flag in the save.
        for (const TutorialStep& step : tutorialSteps(0))
            isServed = isServed && (step.id != cucumberDish || save->getInt(step.flag.key()) != 0);
        // Once the save has a status for this level, it must also hold either the dish's flag or
        // the record of an unfinished lead. Otherwise the next run would take the lesson as given.
        EXPECT_TRUE(isUnfinished || isServed || !save->has(tutorialLevel1Status + cucumberLesson.level))
            << "the lead was killed half way, and nothing in the save undoes it";
        killedWhileLed += isUnfinished;
        killedOnceServed += isServed && !isUnfinished;

        // The next run has to lead again, from the first text, when the dish was not served or the
        // record is still there, and must leave the player alone otherwise.
        play([&](Player& player) {
            const auto table = openShift(player, cucumberLesson);
            const bool isLed = !isServed || isUnfinished;
            player.wait(1);
            EXPECT_EQ(table->isLeadingBeginner, isLed);
            if (isLed) {
                EXPECT_TRUE(player.waitUntil(Tutorial::isShowingHint, 60));
                EXPECT_EQ(Tutorial::instance->textOfCharecter->text, tutorialText[0]);
            }
        });
    }
    // Both outcomes must have come up, or the rounds would have tried only one side of the rule.
    EXPECT_GT(killedWhileLed, 0);
    EXPECT_GT(killedOnceServed, 0);
    RecordProperty("killedWhileLed", killedWhileLed);
    RecordProperty("killedOnceServed", killedOnceServed);
}

} // namespace
} // namespace marvoni
