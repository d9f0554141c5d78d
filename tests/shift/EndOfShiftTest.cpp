// How a shift is won, lost, prolonged and given up.
#include "FailingWrites.h"
#include "ShiftTest.h"
#include "shift/screens/GameComplete.h"
#include "shift/screens/UiMAnager.h"

namespace marvoni {
namespace {

using EndOfShift = ShiftTest;

// Drives shifts to their end and checks what is shown, stored and charged on the way. Serving or
// neglecting customers leads to the completion, offer, second chance or failure dialog, and the
// stories answer these by tapping. Many of the answers are tapped twice in quick succession, to
// prove that one decision spends or pays once. Stock such as extra time must be saved before it is
// asked for, and several play calls in one test share the same saved values.
constexpr int nothingBurnt = 2;

TEST_F(EndOfShift, AWinStoresProgressAndPaysCoinsAndGems) {
    save().setInt(levelNumber, 11);
    play({.targetCoins = juicePrice, .targetKeys = 1, .targetCustomerTime = 90}, {1});
    serveCustomer();
    awaitDialog("Completion");
    EXPECT_EQ(stored(totalCoins), juicePrice);
    EXPECT_EQ(stored(totalGems), 3);
    EXPECT_EQ(stored(totalEnergy), 5);
    // The saved level goes from 11 to 12 with the win, while the sub-level key holds 2, the job
    // after the one at index 1.
    EXPECT_EQ(stored(levelNumber), 12);
    EXPECT_EQ(stored("GotKeyOfLevel12"), 1);
    EXPECT_EQ(stored("LevelNumberSubLevelsOfResturent12"), 2);
    EXPECT_EQ(stored("ReadyCoinsAndGemsAnimationPlay"), 1);
    EXPECT_TRUE(player.sees("Level 12 - 2"));

    player.wait(4);
    findFirst<GameComplete>()->rewardOnRewardedVideo();
    // The video reward adds twice the shift's earnings to what was already paid: 6 + 12 = 18.
    EXPECT_EQ(stored(totalCoins), 3 * juicePrice);
    EXPECT_FALSE(player.object("Completion/Video")->isShown());
    player.tap("Completion/Next");
    await([] { return sceneName() == "Level Map From Table 1 to 4"; });
}

TEST_F(EndOfShift, ProgressThatCannotBeSavedIsToldOnceWhilePlayGoesOnAndAgainAtTheEnd) {
    const std::string notice = "Your progress cannot be saved: the disk reports an error. The game keeps trying.";
    save().setInt(levelNumber, 11);
    // One juice brings half the target, so the first customer served leaves the shift running and
    // the notice can be watched during play.
    play({.targetCoins = 2 * juicePrice, .targetCustomerTime = 90}, {1, 1});
    // Held in an optional so that the failure can be ended in mid-test by reset, while the shift's
    // results are still waiting to be written.
    std::optional<FailingWrites> failing(std::in_place);
    serveCustomer();
    EXPECT_TRUE(player.sees(notice));
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(isOpen("Pause"));
    player.wait(9);
    EXPECT_FALSE(player.sees(notice)) << "it is told once";

    serveCustomer();
    awaitDialog("Completion");
    player.wait(10);
    EXPECT_TRUE(player.sees(notice)) << "the end of the shift tells it again";
    // Values read back correctly even while writing fails, so the game can carry on with them.
    EXPECT_EQ(stored(levelNumber), 12);

    failing.reset();
    // No tap or new save is made here; the pending write goes through by itself and takes the
    // notice away.
    player.wait(0.1f);
    EXPECT_FALSE(player.sees(notice));
    EXPECT_EQ(save().writeTrouble(), "");
    player.tap("Completion/Next");
    await([] { return sceneName() == "Level Map From Table 1 to 4"; });
    EXPECT_FALSE(player.sees("cannot be saved"));
}

TEST_F(EndOfShift, AnEventKeepsItsOwnProgress) {
    play({.targetDishes = 1, .targetKeys = 1, .targetCustomerTime = 90}, {1});
    // Set after the scene has opened but before the customer is served, since the win decides
    // which keys are written.
    table().isEventTable = true;
    serveCustomer();
    awaitDialog("Completion");
    EXPECT_EQ(stored(levelNumber), 0);
    EXPECT_EQ(stored("LevelNumberEVENT_1"), 12);
    // The key is the event's name followed by the level: EVENT_1 and 12 give EVENT_112.
    EXPECT_EQ(stored("GotLetterOfEventLevelEVENT_112"), 1);
    EXPECT_EQ(stored("LevelNumberEVENT_1SubLevelsOfResturent12"), 2);
}

TEST_F(EndOfShift, TheRatingIsAskedBeforeTheSixthWinAndAnAnswerCountsOnce) {
    save().setInt(dialogueCounter, 5);
    play({.targetDishes = 1, .targetCustomerTime = 90}, {1});
    serveCustomer();
    // Answered while it is still opening, which must not leave the game frozen.
    await([&] { return isOpen("Rating"); });
    // A tenth of a second is shorter than the opening takes, so both taps of the answer land
    // around the animation.
    player.wait(0.1f);
    doubleTap("Not now");
    awaitDialog("Completion");
    player.wait(4);
    EXPECT_TRUE(Player::canTap(player.object("Completion/Next")));
    EXPECT_EQ(stored(totalGems), 3);
    // The counter restarts and then counts this win, and the 3 gems show that the doubled answer
    // did not complete the shift twice.
    EXPECT_EQ(stored(dialogueCounter), 1);
    EXPECT_EQ(stored("callRateDialogue"), 0);
}

TEST_F(EndOfShift, TheRatingLeadsOutOnlyToAddressesThatAreFilledIn) {
    // Puts the counter and the answered mark back first, because a rating that has been answered
    // is not asked again. Returns whether the dialog offered to write, which depends on the
    // support address.
    const auto answer = [&](const std::string& button) {
        save().setInt(dialogueCounter, 5);
        save().setInt("callRateDialogue", 0);
        play({.targetDishes = 1, .targetCustomerTime = 90}, {1});
        serveCustomer();
        awaitDialog("Rating");
        const bool canWrite = player.sees("Write to us");
        doubleTap(button);
        awaitDialog("Completion");
        EXPECT_EQ(stored("callRateDialogue"), 1) << button;
        return canWrite;
    };
    const auto& links = player.device.openedLinks;
    EXPECT_FALSE(answer("Like"));
    EXPECT_TRUE(links.empty());

    player.addFile("common/prefabs/addresses.json", R"({"params": {"screen": null}, "prefab": "$screen",
        "with": {"storePage": "https://example.org/game", "supportAddress": "help@example.org"}})");
    // The services are booted again so that the newly added addresses are taken up.
    player.bootServices();
    EXPECT_TRUE(answer("Like"));
    answer("Feedback");
    // Two answers were double-tapped, yet there are two links and not four.
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0], "https://example.org/game");
    EXPECT_TRUE(links[1].starts_with("mailto:help@example.org?subject=Issues%20With%3a%20Marvoni%20")) << links[1];
}

TEST(FeedbackLink, EscapesEverythingButPlainLetters) {
    // A bare & would start another field in a mail link and cut the subject short. Escapes use
    // lower-case hex digits, as in %3a for the colon.
    EXPECT_EQ(MyEscapeURL("Issues With: a+b&c"), "Issues%20With%3a%20a%2bb%26c");
}

TEST_F(EndOfShift, ExtraTimeIsOfferedTwiceAndThenTheShiftIsLost) {
    save().setInt(numberOfExtraVailableTime, 5);
    play({.targetTime = 25, .targetCoins = 999, .targetCustomerTime = 900}, {1, 2, 3, 1, 1});
    for (const int left : {4, 3}) {
        awaitDialog("Offer");
        EXPECT_TRUE(player.sees("Want 40 Seconds More?"));
        doubleTap("Offer/Accept");
        EXPECT_EQ(awaitOrder()->orderID.size(), 1u);
        EXPECT_EQ(stored(numberOfExtraVailableTime), left);
        // Two of the 40 bought seconds have gone by the time the first customer has ordered.
        EXPECT_EQ(clock(), 38);
    }
    // Three extra times are still in stock, so it is the limit of two purchases in a shift that
    // ends it.
    awaitDialog("Failure");
    EXPECT_EQ(stored(totalEnergy), 4);
    EXPECT_EQ(stored(totalCoins), 0);
    EXPECT_EQ(timeScale(), 0);
}

TEST_F(EndOfShift, EachPurchaseOfCustomersBringsExactlyTheLastFourAgain) {
    save().setInt(numberOfExtraVailableCustomers, 2);
    play({.targetCoins = 999, .targetCustomerTime = 3}, {3, 1, 1, 1, 1});
    // Five customers leave unserved before the first offer. Each purchase adds four more, giving 9
    // and then 13 at the failure.
    for (const int lazyBefore : {5, 9}) {
        awaitDialog("Offer");
        EXPECT_EQ(stored("Being Lazy"), lazyBefore);
        EXPECT_TRUE(player.sees("Out of Customers!"));
        player.tap("Offer/Accept");
        // Nothing is left over of the last schedule, so nobody joins the first before the new one's second is due.
        EXPECT_FALSE(player.waitUntil([&] { return seated().size() > 1; }, 8));
    }
    awaitDialog("Failure");
    EXPECT_EQ(stored("Being Lazy"), 13);
}

TEST_F(EndOfShift, AnOfferWithoutStockLeadsThroughTheShopAndCanBeRefusedOnlyOnce) {
    play({.targetCoins = 999, .targetCustomerTime = 3}, {1});
    awaitDialog("Offer");
    player.tap("Offer/Accept");
    awaitDialog("Shop");
    player.tap("Close shop");
    awaitDialog("Offer");
    doubleTap("Offer/Refuse");
    awaitDialog("Failure");
    // The energy falls from 5 to 4 and not to 3, although the refusal was tapped twice.
    EXPECT_EQ(stored(totalEnergy), 4);

    player.tap("Replay");
    EXPECT_EQ(stored(shouldTargetScreenOn), 1);
    // Sub-levels count from 0, so 1 is the job shown to the player as 2.
    EXPECT_EQ(stored(selectedSubLevelNumber), 1);
}

TEST_F(EndOfShift, BreachesCloseTogetherCountAsOne) {
    save().setInt(numberOfSecondChance, 3);
    play({.targetTime = 90, .targetCoins = 999, .targetCustomerTime = 900, .sideTarget = nothingBurnt}, {1, 1});
    // Reports two breaches 1.5 seconds apart, close enough to be answered by a single dialog.
    const auto burnTwo = [&] {
        table().setSideTargetStatus(nothingBurnt);
        player.wait(1.5f);
        table().setSideTargetStatus(nothingBurnt);
    };
    awaitOrder();
    const int secondsLeft = clock();
    burnTwo();
    awaitDialog("Second chance");
    EXPECT_TRUE(player.sees("You have burned something!"));
    // The clock stops at the first breach: the 1.5 seconds between the two and the opening of the
    // dialog cost no time.
    EXPECT_EQ(clock(), secondsLeft);
    player.back();
    EXPECT_FALSE(isOpen("Exit"));

    doubleTap("Second chance/Accept");
    player.wait(5);
    EXPECT_EQ(stored(numberOfSecondChance), 2);
    // Had the second breach been queued, its dialog would have come up within these 5 seconds.
    EXPECT_FALSE(isAnyDialogShown());
    EXPECT_LT(clock(), secondsLeft);

    burnTwo();
    EXPECT_TRUE(seated().empty());
    // Two second chances are left in stock, but a shift that has used one fails at the next
    // breach.
    awaitDialog("Failure");
    player.back();
    EXPECT_FALSE(isOpen("Exit"));
    EXPECT_EQ(stored(totalEnergy), 4);
}

TEST_F(EndOfShift, TheLastCustomersBreachIsAnsweredBeforeTheShiftIsJudged) {
    save().setInt(numberOfSecondChance, 1);
    // The refusal has to run first: it expects the saved level to be still 0, and it leaves the
    // one second chance in stock for the round that buys.
    for (const bool isBought : {false, true}) {
        play({.targetDishes = 1, .targetCustomerTime = 30, .sideTarget = SideTarget::nobodyAngry}, {1, 1});
        serveCustomer();
        awaitDialog("Second chance");
        player.tap(isBought ? "Second chance/Accept" : "Second chance/Refuse");
        player.wait(5);
        EXPECT_EQ(isOpen("Completion"), isBought);
        EXPECT_EQ(isOpen("Failure"), !isBought);
        EXPECT_EQ(stored(levelNumber), isBought ? 12 : 0);
    }
}

TEST_F(EndOfShift, ThePauseFreezesPlayAndLeavingCostsOneEnergy) {
    play({.targetTime = 90, .targetCoins = 999, .targetCustomerTime = 90}, {3});
    const auto customer = awaitOrder();
    player.tap("Pause button");
    awaitDialog("Pause");
    EXPECT_TRUE(player.sees("LEVEL 12-2"));
    const int secondsLeft = clock();
    const float patience = customer->timeOfCustomer;
    player.wait(10);
    EXPECT_EQ(clock(), secondsLeft);
    EXPECT_EQ(customer->timeOfCustomer, patience);

    player.tap("Exit button");
    awaitDialog("Exit");
    player.tap("Stay");
    player.wait(3);
    // Staying goes straight back to play instead of to the pause dialog, so the clock runs again.
    EXPECT_LT(clock(), secondsLeft);

    player.back();
    awaitDialog("Exit");
    doubleTap("Leave");
    EXPECT_EQ(stored(totalEnergy), 4);
    EXPECT_EQ(stored(adsCounter), 1);
    await([] { return sceneName() == "Level Map From Table 1 to 4"; });
}

} // namespace
} // namespace marvoni
