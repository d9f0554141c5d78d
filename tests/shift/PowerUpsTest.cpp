// Buying and using power-ups and candies during a shift.
#include "ShiftTest.h"
#include "shift/boosts/Boosts.h"
#include "shift/boosts/PowerUp.h"
#include "shift/screens/UI.h"
#include "tutorial/Tutorial.h"

namespace marvoni {
namespace {

// Follows power-ups and candies from purchase to use, before a shift and from its pause. The
// fixture adds a way to reach the pause with a customer waiting and a check on the tutorial's
// hand. Saved level, gems and first-use marks decide whether a button offers a gift, a sale or a
// lock, so they are stored before the shift opens. The stories then pass from dialog to dialog,
// watching that play stays frozen until the player continues.
class PowerUps : public ShiftTest {
protected:
    void pauseAShift() {
        play({.targetCoins = 999, .targetCustomerTime = 30}, {1, 1});
        awaitOrder();
        player.tap("Pause button");
        awaitDialog("Pause");
    }

    /// The first-use hand is on that button, in sight above the dialog that holds it.
    void expectHandOn(const std::string& button, const std::string& dialog) {
        const Tutorial& tutorial = *Tutorial::instance;
        EXPECT_EQ(tutorial.pointedAt, player.object(button));
        EXPECT_TRUE(tutorial.hand->isShown());
        EXPECT_TRUE(tutorial.hand->liesOver(player.object(dialog)));
    }
};

TEST_F(PowerUps, ThoseChosenBeforehandAreUsedUpAndWork) {
    for (const int index : {PowerUp::happyCustomers, PowerUp::doubleCoins}) {
        save().setInt(powerUps[index].owned.key, 2);
        save().setInt(powerUps[index].selectedKey, 1);
    }
    play({.targetCoins = 999, .targetCustomerTime = 9}, {1});
    // One juice at a customer time of 9 lasts 3 seconds, so only the happy customers power-up
    // keeps anyone here for 40.
    player.wait(40);
    serveCustomer();
    EXPECT_EQ(table().currentCoins, 2 * juicePrice);
    // One of the two owned is used up for the shift.
    EXPECT_EQ(stored("TotalNumberOFCustomersBoosts"), 1);
    EXPECT_EQ(stored("TotalNumberOFDoubleCoinsBoosts"), 1);
    EXPECT_EQ(stored("isDoubleCoinsOn"), 0);
}

TEST_F(PowerUps, ANewOneIsFreeOnceAndStartsWhenPlayContinues) {
    save().setInt(levelNumber, 16);
    pauseAShift();
    expectHandOn("Happy customers", "Pause");
    player.tap("Happy customers");
    awaitDialog("Power-up offer");
    expectHandOn("Get free", "Power-up offer");
    EXPECT_EQ(timeScale(), 0);
    doubleTap("Get free");
    awaitDialog("Pause");
    // Two quick taps on the free offer give one piece, and no gems are needed for it.
    EXPECT_EQ(stored(numberOfCustomerBoosts), 1);
    EXPECT_EQ(stored(totalGems), 0);
    // Getting it merely selects it. The customer is unaffected until play continues, which also
    // takes the piece out of stock.
    EXPECT_FALSE(seated().front()->noAngryMode);

    player.tap("Double coins");
    awaitDialog("Power-up locked");
    EXPECT_TRUE(player.sees("Level 17"));
    player.tap("Power-up locked/Close");
    awaitDialog("Pause");

    player.tap("Continue");
    player.wait(1);
    EXPECT_EQ(stored(numberOfCustomerBoosts), 0);
    EXPECT_TRUE(seated().front()->noAngryMode);
}

// The pause makes way for a dialog of its power-ups, and play stays frozen behind that dialog once the pause has gone.
TEST_F(PowerUps, ThePauseStepsAsideAndPlayStaysFrozenBehindWhatTakesItsPlace) {
    pauseAShift();
    findFirst<UI>()->hideTargetScreen();
    // A dialog that does not freeze play by itself.
    openDialog(player.object("Power-up locked"));
    // The pause disappears before the freeze is renewed, so for a moment the time scale is 1. At
    // 0.5 seconds in all it must be back at 0, although the dialog itself does not ask for that.
    player.wait(0.3f);
    EXPECT_FALSE(player.object("Pause")->isShown());
    EXPECT_EQ(timeScale(), 1);
    player.wait(0.2f);
    EXPECT_EQ(timeScale(), 0);
}

// However soon the player answers a power-up's dialog, the pause comes back and play goes on after it.
TEST_F(PowerUps, ADialogAnsweredWhileItOpensStillLeadsBackToThePause) {
    save().setInt(levelNumber, 16);
    // With the first uses marked as done, no free offer or pointing hand gets in the way of the
    // taps.
    for (const PowerUp& kind : powerUps)
        save().setInt(kind.firstUseKey, 1);
    pauseAShift();
    // All three delays end before the 0.5 seconds by which the test above finds play frozen again,
    // so the answer arrives while the dialogs are still changing places.
    for (const float seconds : {0.05f, 0.2f, 0.35f}) {
        player.tap("Double coins");
        player.wait(seconds);
        player.tap("Power-up locked/Fine");
        awaitDialog("Pause");
    }
    player.tap("Continue");
    player.wait(1);
    // A freeze left over from one of the early answers would show here as 0.
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(PowerUps, OneCostsGemsAndTooFewLeadThroughTheShopBackToThePause) {
    save().setInt(levelNumber, 20);
    save().setInt(totalGems, 40);
    for (const PowerUp& kind : powerUps)
        save().setInt(kind.firstUseKey, 1);
    pauseAShift();
    player.tap("Instant cooking");
    awaitDialog("Power-up offer");
    player.tap("Buy power-up");
    awaitDialog("Pause");
    // The price is 25, so 40 gems leave 15.
    EXPECT_EQ(stored(totalGems), 15);
    EXPECT_EQ(stored(instantCooking), 1);
    // A purchase also selects the power-up. Tapping it again takes back the selection but keeps
    // the piece.
    player.tap("Instant cooking");
    EXPECT_EQ(stored(instantCooking), 0);
    EXPECT_EQ(stored(numberOfInstantCookBoosts), 1);

    // The second visit proves that the way through the shop leaves nothing behind that would block
    // the next one.
    for (int visit = 0; visit < 2; ++visit) {
        player.tap("No burning");
        awaitDialog("Power-up offer");
        EXPECT_TRUE(player.sees("Need 15"));
        player.tap("Get gems");
        awaitDialog("Shop");
        player.tap("Close shop");
        awaitDialog("Pause");
    }
    EXPECT_EQ(stored(totalGems), 15);
}

TEST_F(PowerUps, CandiesAreSoldWhenNoneAreLeft) {
    save().setInt(levelNumber, 15);
    // Marks the free candies as already given; otherwise the shift would open with 5 and the
    // button would use one.
    save().setInt("IsByDefaultCandiesGiven", 1);
    play({.targetCoins = 999, .targetCustomerTime = 300}, {1});
    player.tap("Candy button");
    awaitDialog("Candy offer");
    // Without gems the purchase leads to the shop instead, and play must stay frozen there as
    // well.
    player.tap("Buy candies");
    awaitDialog("Shop");
    EXPECT_EQ(timeScale(), 0);

    // Stands in for a purchase in the shop. Of the 50 gems one pack takes 20, and the second tap
    // takes no more.
    save().setInt(totalGems, 50);
    player.tap("Close shop");
    awaitDialog("Candy offer");
    doubleTap("Buy candies");
    player.wait(1);
    EXPECT_EQ(stored(totalGems), 30);
    EXPECT_EQ(stored(totalCandies), 10);
    EXPECT_EQ(timeScale(), 1);
}

} // namespace
} // namespace marvoni
