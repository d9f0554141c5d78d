/*
 * Tests the target screen, which states a level's job, and the upgrade screen behind it. The tests
 * save a level count, coins and gems, go through a level button to the cards, and read the money
 * and the upgrade levels back from the save. They cover the wording of jobs, the hint that leads
 * to the upgrades, and purchases with too little, just enough and plenty of money.
 */
#include "meta/OnTheMap.h"

#include "core/GameEconomy.h"
#include "engine/widgets/Text.h"
#include "meta/map/TargetCard.h"
#include "meta/map/UpgradesAndLevelUI.h"
#include "shift/cards/UpgradeItems.h"
#include "truck/MG_GameEconomy.h"
#include "truck/map/MG_LevelUI.h"
#include "tutorial/Tutorial.h"

namespace marvoni {
namespace {

class UpgradeScreen : public OnTheMap {
protected:
    // Two finished levels make level 3 the new one, and it is the first whose target screen offers
    // the upgrades.
    void openWindowWith(int coins, int gems) {
        set("LevelNumber", 2);
        set("TotalCoins", coins);
        set("TotalGemsOfTheGame", gems);
        openMap();
        press("Levels/3");
        press("Target screen/Upgrade");
    }
    /// The steak's first step costs 450 coins, or 30 gems.
    int steakLevel() { return get(upgradeTable1Steak); }
};

// Every road's target screen, the truck's too, says the job in one sentence, which ends on its full stop or on the
// side rule's own mark: never on a comma or a blank.
TEST_F(UpgradeScreen, TheTargetScreenPutsTheJobInOneSentence) {
    struct Case {
        LevelDefinition job;
        const char* sentence;
    };
    // The first row sets 9 dishes beside 300 coins and expects only the coins to be named. A time
    // limit joins the side rule with a comma, as in "in 50 seconds, ...", and without one the job
    // ends on a full stop before the rule begins.
    const Case cases[] = {
        {{.targetDishes = 9, .targetCoins = 300}, "Earn 300 coins."},
        {{.targetTime = 50, .targetCoins = 40}, "Earn 40 coins in 50 seconds."},
        {{.targetThumbsUp = 4, .sideTarget = 1}, "Get 4 thumbs up. No Customer should get ANGRY!"},
        {{.targetTime = 90, .targetDishes = 12, .sideTarget = 2},
         "Serve 12 dishes in 90 seconds, No Item should BURN!"},
        {{.targetDishes = 10}, "Serve 10 dishes."},
        {{.targetTime = 75, .targetThumbsUp = 6}, "Get 6 thumbs up in 75 seconds."},
        {{.targetTime = 60, .targetCoins = 150, .sideTarget = 1},
         "Earn 150 coins in 60 seconds, No Customer should get ANGRY!"},
        {{.targetCoins = 80, .sideTarget = 2}, "Earn 80 coins. No Item should BURN!"},
        {{.targetDishes = 7, .sideTarget = 3}, "Serve 7 dishes. Don't DISPOSE any item!"},
        {{.targetTime = 45, .targetThumbsUp = 3, .sideTarget = 3},
         "Get 3 thumbs up in 45 seconds, Don't DISPOSE any item!"},
    };
    for (const std::string& map : {firstMap, std::string("Event 1"), std::string("MG Level Map")}) {
        SCOPED_TRACE(map);
        const bool isTruck = map == "MG Level Map";
        if (isTruck) {
            player.bootServices();
            player.open(map);
            player.wait(0.5f);
        } else {
            openMap(map);
        }
        for (const Case& each : cases) {
            if (isTruck) {
                // Assigns only the LevelDefinition part of the economy, so the job changes and the
                // rest of its state stays. The screen is then shown directly, without tapping a
                // level for each row.
                static_cast<LevelDefinition&>(*MG_GameEconomy::instance) = each.job;
                findFirst<MG_LevelUI>()->showTargetScreen();
            } else {
                static_cast<LevelDefinition&>(economy()) = each.job;
                findFirst<UpgradesAndLevelUI>()->showTargetScreen();
            }
            EXPECT_EQ(findFirst<TargetCard>()->notificationText->text, each.sentence);
            EXPECT_EQ(isShown("Target clock"), each.job.targetTime > 0);
            EXPECT_EQ(isShown("Side target"), each.job.sideTarget > 0);
        }
    }
}

TEST_F(UpgradeScreen, IsOfferedFromLevelThreeAndHintedAtUntilItIsKnown) {
    // Opens the map anew with the given level as the next one. The hint depends on what earlier
    // calls left in the save, so the order of the checks below matters.
    const auto isHintedAt = [&](int level) {
        set("LevelNumber", level - 1);
        openMap();
        press("Levels/" + std::to_string(level));
        return player.sees("Tap on Upgrade Button");
    };
    EXPECT_FALSE(isHintedAt(2));
    EXPECT_FALSE(isShown("Target screen/Upgrade"));
    EXPECT_TRUE(isHintedAt(12));
    press("Target screen/Close");
    // Closed again without waiting for the screen to settle, which must not leave the hint behind
    // on the map.
    player.tap("Levels/12");
    press("Target screen/Close");
    EXPECT_FALSE(player.sees("Tap on Upgrade Button"));
    // Merely closing the screen does not count as knowing the button, so the hint is back on the
    // next visit. Pressing Upgrade is what ends it.
    EXPECT_TRUE(isHintedAt(12));
    press("Target screen/Upgrade");

    EXPECT_FALSE(isHintedAt(9));
    // Level 8 brings the hint once more even though the button is known, and the second visit
    // stays quiet.
    EXPECT_TRUE(isHintedAt(8));
    EXPECT_FALSE(isHintedAt(8));
}

TEST_F(UpgradeScreen, ANewPowerUpWaitsWhileTheHintPointsAtTheUpgradeButton) {
    const auto pointsAt = [&] { return Tutorial::instance->pointedAt; };
    set("LevelNumber", 9);
    openMap();
    press("Levels/10");
    EXPECT_TRUE(player.sees("Tap on Upgrade Button"));
    // Two lessons are due at level 10, and there is one pointer. The upgrade button has it first,
    // and the power-up gets it on the next visit, once the upgrades have been opened.
    EXPECT_EQ(pointsAt(), player.object("Target screen/Upgrade"));
    press("Target screen/Upgrade");
    press("Upgrades 1/Continue");

    openMap();
    press("Levels/10");
    EXPECT_FALSE(player.sees("Tap on Upgrade Button"));
    EXPECT_EQ(pointsAt(), player.object("Power-ups/Instant cooking"));
}

TEST_F(UpgradeScreen, CardsThatShareALevelCannotSellAStepTwice) {
    set("LevelNumber", 211);
    set("TotalCoins", 20000);
    openMap("Level Map From Table 6");
    press("Levels/211"); // The first tap fetches the restaurant.
    press("Levels/211");
    press("Target screen/Upgrade");
    // Both steps are bought through the chocolate card, but the level they raise is the one saved
    // for the berries. The berries card must then count as complete, or it could sell the same
    // steps again.
    for (int step = 0; step < 2; ++step) {
        press("Chocolate Ice Cream card");
        press("Buy upgrade");
    }
    EXPECT_EQ(get(upgradeTable8Berries), 2);
    EXPECT_TRUE(player.find("Table8_BerriesUpgrade").at(0).as<UpgradeItems>()->isUpgradedComplete);
}

TEST_F(UpgradeScreen, ADoubleTapBuysOneStep) {
    // 450 coins pay for exactly one step. With 10,000 the second tap could be paid for too, so
    // only there would a double purchase show.
    for (const int coins : {450, 10'000}) {
        set(upgradeTable1Steak, 0);
        openWindowWith(coins, 0);
        press("Steak card");
        pressTwice("Buy upgrade");
        EXPECT_EQ(get("TotalCoins"), coins - 450);
        EXPECT_EQ(steakLevel(), 1);
    }
}

TEST_F(UpgradeScreen, PayingWithGemsTakesEveryCoinTooAndOnlyOnce) {
    // One coin short of the price, with gems for two payments of 30.
    openWindowWith(449, 60);
    press("Steak card");
    press("Buy upgrade");
    EXPECT_EQ(steakLevel(), 0);
    // The gems do not merely top up the coins: all 449 go as well. A second purchase would have
    // taken the other 30 gems.
    pressTwice("Buy with gems");
    EXPECT_EQ(get("TotalCoins"), 0);
    EXPECT_EQ(get("TotalGemsOfTheGame"), 30);
    EXPECT_EQ(steakLevel(), 1);
}

TEST_F(UpgradeScreen, TooFewGemsLeadToTheShopAndCostNothing) {
    // One gem short. The coins must not be taken before the gems are known to suffice.
    openWindowWith(100, 29);
    press("Steak card");
    press("Buy upgrade");
    press("Buy with gems");
    EXPECT_TRUE(isShown("Shop"));
    EXPECT_EQ(get("TotalCoins"), 100);
    EXPECT_EQ(get("TotalGemsOfTheGame"), 29);
    EXPECT_EQ(steakLevel(), 0);
}

TEST_F(UpgradeScreen, ALockedCardNamesItsLevelAndContinueGivesTheMapBack) {
    openWindowWith(5000, 0);
    press("Red Sauce card");
    EXPECT_TRUE(player.sees("Unlocks at Level 7"));
    press("Understood");
    press("Upgrades 1/Continue");
    // The back key has to reach the map again and bring up its exit dialog, and after that a level
    // must open as usual. A screen that kept hold of the input would fail here.
    player.back();
    player.wait(0.5f);
    press("Exit/Play on");
    press("Levels/3");
    EXPECT_TRUE(player.sees("LEVEL 3 - 1"));
}

} // namespace
} // namespace marvoni
