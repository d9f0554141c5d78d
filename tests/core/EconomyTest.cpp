/*
 * Checks the counters and properties that the economy keeps in the player's save, and how it reads
 * jobs from level files. Each test starts the services before it touches economy(), and some
 * compare its answers with the raw saved keys. The level tests plant small files first, choose one
 * with a load call, then call initializeData, which copies a single job into the economy's own
 * fields.
 */
#include "core/AchievmentAndMissionHandler.h"
#include "core/EconomyNames.h"
#include "core/GameEconomy.h"
#include "engine/Log.h"
#include "playtest/Player.h"

#include <gtest/gtest.h>

namespace marvoni {
namespace {

TEST(Economy, CountersAddAndSubtractWithoutBounds) {
    Player player;
    player.bootServices();
    economy().add(SET_GET_TOTAL_COINS_OF_GAME, 7);
    economy().add(SET_GET_TOTAL_COINS_OF_GAME, 3);
    EXPECT_EQ(player.save().getInt("TotalCoins"), 10);
    // 10 less 12 must come out as -2; the balance is not held at zero.
    economy().subtract(SET_GET_TOTAL_COINS_OF_GAME, 12);
    EXPECT_EQ(economy().get(SET_GET_TOTAL_COINS_OF_GAME), -2);

    // Only a delivery of cupcakes starts above nothing.
    economy().add(SET_GET_DELIVERY_CUPCAKE_OF_GAME, 3);
    economy().add(SET_GET_TOTAL_CUPCAKE_OF_GAME, 3);
    // An unsaved delivery counter reads 5, so adding 3 gives 8, while the plain cupcake counter
    // goes from 0 to 3.
    EXPECT_EQ(economy().get(SET_GET_DELIVERY_CUPCAKE_OF_GAME), 8);
    EXPECT_EQ(economy().get(SET_GET_TOTAL_CUPCAKE_OF_GAME), 3);

    achievements().add(GOOD_DAY, 3);
    // Without an amount, add counts one, which takes 3 to 4.
    achievements().add(GOOD_DAY);
    EXPECT_EQ(player.save().getInt("Good Day!"), 4);
}

TEST(Economy, APropertyReadsItsDefaultUntilAnythingIsSavedEvenZero) {
    Player player;
    player.bootServices();
    EXPECT_EQ(economy().get(COOKING_TIME_OF_TABLE_9_HOTDOG), 8);
    // Reading a default must not write it into the save.
    EXPECT_FALSE(player.save().has(COOKING_TIME_OF_TABLE_9_HOTDOG.key));

    // Zero is a saved value like any other. Were it taken for a missing one, the default of 8
    // would come back.
    economy().set(COOKING_TIME_OF_TABLE_9_HOTDOG, 0);
    economy().set(PRICE_OF_TABLE_4_Cake, 14);
    // Starting the services again shows that the values come from the save and not from the
    // earlier economy object.
    player.bootServices();
    EXPECT_EQ(economy().get(COOKING_TIME_OF_TABLE_9_HOTDOG), 0);
    EXPECT_EQ(economy().get(*findProperty("PRICE_OF_TABLE_4_Pestries")), 14) << "cake and pastry share one price";
}

TEST(Economy, TheFirstOneStaysWhenASceneBringsAnother) {
    Player player;
    player.bootServices();
    const auto first = GameEconomy::instance;
    player.place(R"({"name": "Second economy", "GameEconomy": {}})");
    // After one step the newcomer must be gone, leaving the first economy as the sole one.
    player.step();
    EXPECT_EQ(GameEconomy::instance, first);
    EXPECT_EQ(findAll<GameEconomy>().size(), 1u);
}

// The shift compares these with the level's side target, and the shop adds a pack's size for the gems it takes.
TEST(Economy, TheServicesSceneGivesTheSideTargetCodesAndAPackOfAtLeastOne) {
    Player player;
    player.bootServices();
    const GameEconomy& store = economy();
    EXPECT_EQ(std::vector({store.customerAngryStatusNumber, store.burnStatusNumber, store.binStatusNumber}),
              std::vector({1, 2, 3}));
    // With a pack of 0 the shop would take the gems and add nothing.
    for (const int pack :
         {store.instantBoostPack, store.noBurntBoostPack, store.doubeleCoinsBoostPack, store.noAngryBoostPack,
          store.extraCustomerPack, store.extraTimePack, store.autoServeBoostPack, store.secondChancePack})
        EXPECT_GE(pack, 1);
}

// Returns an array holding a single job object, which is how the level files wrap each job. The
// coins serve as a label in the tests: 12 means level 1, job 2, and 23 means level 2, job 3.
std::string job(int coins, int key, const std::string& customers = R"([["T1_A1"], ["T1_B1", "T1_D1"]])") {
    return R"([{"Customers": )" + customers + R"(, "Note": "ignored", "Time": 60, "Dishes": 2, "Thumbs Up": 3,
        "Customer Time": 25, "Side Target Number": 1, "GP_NO": 4, "Unlock Items": [5, 0], "Coins": )" +
           std::to_string(coins) + R"(, "Key": )" + std::to_string(key) + "}]";
}

std::string level(const std::string& first, const std::string& second, const std::string& third) {
    return "[" + first + "," + second + "," + third + "]";
}

class LevelFiles : public testing::Test {
protected:
    // Place 0 is filler, so that level numbers equal places: level 1 is member b and level 2 is
    // member a. A reader that sorted members by name would swap them.
    LevelFiles() {
        // Members count by their place, whatever they are called.
        player.addFile(GameEconomy::mainLevelFile,
                       R"({"z": {"unused": [], "b": )" + level(job(11, 1), job(12, 0), job(13, 1)) + R"(, "a": )" +
                           level(job(21, 0), job(22, 0), job(23, 0, R"([["T1_A1", 7]])")) + R"(}, "a": 0})");
        // The same layout in plain arrays, again with an empty place 0, and with one level only.
        player.addFile(GameEconomy::eventLevelFile, "[[[], " + level(job(91, 0), job(92, 1), job(93, 0)) + "]]");
        // Comes after addFile, because starting the services already loads the main level file.
        player.bootServices();
    }

    /// What is logged when that job is refused.
    static std::string complaintAbout(int levelNumber, int jobNumber) {
        // Static so that the lambda needs no capture; it therefore keeps its text between calls
        // and has to be cleared first.
        static std::string logged;
        logged.clear();
        const LogSink before = setLogSink([](LogLevel, const std::string& message) { logged += message; });
        EXPECT_FALSE(economy().initializeData(levelNumber, jobNumber));
        setLogSink(before);
        return logged;
    }

    Player player;
};

TEST_F(LevelFiles, AJobIsReadFromTheFileThatWasLoadedLast) {
    ASSERT_TRUE(economy().initializeData(1, 2));
    // A reference to the economy itself, so it shows the new values after each later
    // initializeData.
    const LevelDefinition& read = economy();
    // Jobs are asked for from one but stored from zero, so job 2 reads back as subLevelNumber 1.
    // The final 2 is the number of customer lists.
    EXPECT_EQ(std::vector({read.levelNumber, read.subLevelNumber, read.targetTime, read.targetDishes,
                           read.targetThumbsUp, read.targetCoins, read.targetKeys, read.targetCustomerTime,
                           read.sideTarget, read.gpNumber, read.totalCustomerOfLevel}),
              std::vector({1, 1, 60, 2, 3, 12, 0, 25, 1, 4, 2}));
    EXPECT_EQ(read.unlockItemNumbers, std::vector({5, 0}));
    EXPECT_EQ(read.levelDataList, (std::vector<std::vector<std::string>>{{"T1_A1"}, {"T1_B1", "T1_D1"}}));

    // Loading only switches the file; the fields change with the next initializeData. The event
    // file gives 92 for level 1, job 2, and going back to the main file gives 13 for job 3.
    economy().loadEvent1Data();
    ASSERT_TRUE(economy().initializeData(1, 2));
    EXPECT_EQ(read.targetCoins, 92);
    economy().loadGameData();
    ASSERT_TRUE(economy().initializeData(1, 3));
    EXPECT_EQ(read.targetCoins, 13);
}

TEST_F(LevelFiles, TheKeyIsOnTheLastJobThatHasOneAndIsNotKeptFromAnotherLevel) {
    ASSERT_TRUE(economy().initializeData(1, 1));
    // Jobs 1 and 3 of level 1 both have a key. The last one wins, counted from zero, whichever job
    // was asked for.
    EXPECT_EQ(economy().keyNumber, 2);
    ASSERT_TRUE(economy().initializeData(2, 1));
    EXPECT_EQ(economy().keyNumber, LevelDefinition::noKey);
}

TEST_F(LevelFiles, WhatCannotBeReadIsReportedAndLeavesTheJobInHand) {
    ASSERT_TRUE(economy().initializeData(1, 1));
    // This job has the number 7 among its dish ids, so its customers cannot be read.
    EXPECT_NE(complaintAbout(2, 3).find(R"(GameData.json, level 2, job 3: member "Customers")"), std::string::npos);
    EXPECT_NE(complaintAbout(3, 1).find("level 3"), std::string::npos);
    EXPECT_NE(complaintAbout(1, 0).find("job 0"), std::string::npos);

    // The text breaks off inside an object. The refusal must name the file when a job is asked
    // for, since complaintAbout captures nothing logged during the load.
    player.addFile(GameEconomy::eventLevelFile, "[[[], [[{");
    economy().loadEvent1Data();
    EXPECT_NE(complaintAbout(1, 1).find("Event 1.json"), std::string::npos);

    // After four refusals the fields still hold level 1, job 1, with its 11 coins and two
    // customers, so a refused job must not overwrite them halfway.
    EXPECT_EQ(economy().levelNumber, 1);
    EXPECT_EQ(economy().targetCoins, 11);
    EXPECT_EQ(economy().levelDataList.size(), 2u);
}

} // namespace
} // namespace marvoni
