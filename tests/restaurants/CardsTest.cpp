// The upgrade cards: their gates, prices, effects and marks.
#include "core/GameEconomy.h"
#include "engine/widgets/Image.h"
#include "playtest/Player.h"
#include "shift/cards/UpgradeItems.h"

#include <gtest/gtest.h>

namespace marvoni {
namespace {

// The services start without a scene, so a test can put its saved values in place before the
// window that reads them appears.
class Cards : public testing::Test {
protected:
    Cards() { player.bootServices(); }

    // The earlier window has to be gone at once, because card() takes the first match: with two
    // windows of one restaurant open, a test could read a card left over from the round before.
    void openWindow(int restaurant) {
        if (window)
            window->destroyNow();
        // The restaurant's number is set between two halves of a JSON text, so 5 places
        // /restaurants/table5/prefabs/upgrade_window.
        window = player.place(R"({"at": [640, 360], "prefab": "/restaurants/table)" + std::to_string(restaurant) +
                              R"(/prefabs/upgrade_window"})");
        player.step();
    }
    // A type that the open window lacks makes at(0) throw, which ends the test there instead of
    // going on with an empty reference.
    Ref<UpgradeItems> card(const std::string& type) { return player.find(type).at(0).as<UpgradeItems>(); }
    void setSaved(const std::string& key, int value) { player.save().setInt(key, value); }

    Player player;
    Ref<Object> window;
};

// Both sides of a gate are tried on one open window: a progress one short of it, then exactly the
// number. Restaurant 5 counts its progress under a key of its own.
TEST_F(Cards, ACardOpensByTheProgressOfItsOwnRoad) {
    struct Case {
        int restaurant;
        const char* type;
        const char* progressKey;
        int opensAt;
        int shownLevel;
    };
    // The level shown to the player does not follow from the gate, so it is listed apart: 6 is
    // shown as 7 and 10 as 11, but 245 as 244.
    for (const Case& each : {Case{1, "Table1_Sauce_RedUpgrade", "LevelNumber", 6, 7},
                             Case{5, "Table5_BlackSeedUpgrade", "LevelNumberEVENT_1", 10, 11},
                             Case{11, "Table11_Skewer_PlatesUpgrade", "LevelNumber", 245, 244}}) {
        setSaved(each.progressKey, each.opensAt - 1);
        openWindow(each.restaurant);
        const auto gated = card(each.type);
        EXPECT_FALSE(gated->isUnlocked || gated->cardImage->isEnabled()) << each.type;
        EXPECT_EQ(gated->unlockLevelNumber, each.shownLevel);
        setSaved(each.progressKey, each.opensAt);
        // The window stays open here, so the card has to take up the new progress through this
        // call alone.
        gated->updateStatusOfUpgrade();
        EXPECT_TRUE(gated->isUnlocked && !gated->boxImage->isShown()) << each.type;
        // Table numbers count from zero: the card of restaurant 11 says 10.
        EXPECT_EQ(gated->tableNumber, each.restaurant - 1);
    }
}

// A card offers the step from the present value to the next. For the steak the first round must
// offer 7 and the second must go from 7 to 9, so the card has to refresh itself after the first
// purchase.
TEST_F(Cards, TwoStepsChangeWhatTheCardShowedAndCompleteIt) {
    struct Case {
        int restaurant;
        const char* type;
        Property property;
        std::array<int, 2> after;
    };
    setSaved("LevelNumber", 280);
    for (const Case& each : {Case{1, "Table1_SteakUpgrade", PRICE_OF_TABLE_1_STEAK, {7, 9}},
                             Case{1, "Table1_Juicer_MachineUpgrade", TIMER_OF_TABLE_1_JUICER_MACHINE, {4, 3}},
                             Case{1, "Table1_Tikka_StoveUpgrade", TIMER_OF_COOKING_TABLE_1_TIKKA_STOVE, {4, 3}},
                             Case{5, "Table5_Dango_FryerUpgrade", TIMER_OF_COOKING_TABLE_5_DANGO_FRYER, {5, 3}},
                             Case{11, "Table11_Skewers_StoveUpgrade", COOKING_TIME_OF_SKEWER_STOVE, {5, 2}}}) {
        SCOPED_TRACE(each.type);
        openWindow(each.restaurant);
        const auto bought = card(each.type);
        for (const int expected : each.after) {
            EXPECT_FALSE(bought->isUpgradedComplete);
            // Read before the purchase, while the economy still holds the old value; afterwards
            // both would be the new one.
            EXPECT_EQ(bought->advantageFrom, economy().get(each.property));
            EXPECT_EQ(bought->advantageTo, expected);
            bought->upgradeClickedItem();
            EXPECT_EQ(economy().get(each.property), expected);
        }
        EXPECT_TRUE(bought->isUpgradedComplete && bought->finishUpgradeImage->isShown());
        EXPECT_FALSE(bought->priceInfo->isShown());
        // One more purchase on a completed card must change nothing: the steak stays at 9.
        bought->upgradeClickedItem();
        EXPECT_EQ(economy().get(each.property), each.after.back()) << "there is no third step";
    }
    // A stove's card changes more than the value it shows, namely the burning time and, for the
    // tikka stove, a saved number too. These are read after the loop, so they must also outlast
    // the purchases of the later cases.
    EXPECT_EQ(player.save().getInt(unlockTable1TikkaStoves), 2);
    EXPECT_EQ(economy().get(TIMER_OF_BURNING_TABLE_1_TIKKA_STOVE), 12);
    EXPECT_EQ(economy().get(TIMER_OF_BURNING_TABLE_5_DANGO_FRYER), 8);
    EXPECT_EQ(economy().get(BURNING_TIME_OF_SKEWER_STOVE), 19);
}

// At progress 2 the price follows the player's coins less 15: 120 coins give 105, while 9 would
// give -6 and are held at 0. At progress 3 the same 120 coins no longer matter and the price is
// 350. The gems fit one for 15 coins, fractions dropped: 105 gives 7 and 350 gives 23.
TEST_F(Cards, TheFirstPurchaseHintAsksAllButAMarginAndNeverPaysThePlayer) {
    struct Case {
        int progress, coins, price, gems;
        bool isMarked;
    };
    for (const Case& each : {Case{2, 120, 105, 7, true}, Case{2, 9, 0, 0, true}, Case{3, 120, 350, 23, false}}) {
        setSaved("LevelNumber", each.progress);
        setSaved(totalCoins, each.coins);
        openWindow(1);
        const auto hinted = card("Table1_Tikka_PlatesUpgrade");
        EXPECT_EQ(hinted->priceOfUpgrade, each.price);
        EXPECT_EQ(hinted->requiredGems, each.gems);
        EXPECT_EQ(hinted->recommendationMark->isShown(), each.isMarked);
    }
}

// The mark belongs to the next step, not to the card as a whole: buying the first step at level 9
// clears it, and level 14 brings it back for the second.
TEST_F(Cards, EachStepIsRecommendedFromItsOwnLevel) {
    economy().levelNumber = 9;
    openWindow(1);
    const auto steak = card("Table1_SteakUpgrade");
    EXPECT_TRUE(steak->isRecommendationAvailable);
    steak->upgradeClickedItem();
    EXPECT_FALSE(steak->recommendationMark->isShown());
    economy().levelNumber = 14;
    steak->updateStatusOfUpgrade();
    EXPECT_TRUE(steak->recommendationMark->isShown());

    // The stall's cards go by the event's progress, not by the level about to be played.
    economy().levelNumber = 1;
    // A progress of 20 is enough for one of the two cards below and not for the other, so neither
    // answer can come from a rule that treats them alike.
    setSaved("LevelNumberEVENT_1", 20);
    openWindow(5);
    EXPECT_TRUE(card("Table5_BlackSeedUpgrade")->isRecommendationAvailable);
    EXPECT_FALSE(card("Table5_DangoUpgrade")->isRecommendationAvailable);
}

// The purchase is made on the machine's card and read on another card of the same window. The
// picture must follow the machine, while the price stays that of a step nobody has bought yet.
TEST_F(Cards, AProductsCardShowsWhatItsMachineNowMakesAndKeepsItsOwnStep) {
    openWindow(1);
    card("Table1_Juicer_MachineUpgrade")->upgradeClickedItem();
    const auto juice = card("Table1_Glass_CoinsUpgrade");
    EXPECT_TRUE(juice->cardImage->picture.name().ends_with("juice.svg+fine"));
    EXPECT_EQ(juice->priceOfUpgrade, 550);
}

// The saved level 3 lies beyond the two steps there are. A tap must neither raise it nor put it
// right, and the price stays at 5, not the 7 or 9 that the steps would give.
TEST_F(Cards, ASpoiltLevelOffersNothing) {
    setSaved(upgradeTable1Steak, 3);
    openWindow(1);
    card("Table1_SteakUpgrade")->upgradeClickedItem();
    EXPECT_EQ(player.save().getInt(upgradeTable1Steak), 3);
    EXPECT_EQ(economy().get(PRICE_OF_TABLE_1_STEAK), 5);
}

} // namespace
} // namespace marvoni
