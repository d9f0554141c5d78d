// A shift in the truck: its queue, its counter and its ends.
#include "core/keys/SavedState.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "playtest/TruckShifts.h"
#include "shift/hud/TimerOrCustomer.h"
#include "shift/screens/Dialog.h"
#include "truck/MG_GameEconomy.h"
#include "truck/MG_ProductsGame.h"
#include "truck/shift/MG_Customer.h"
#include "truck/shift/MG_CustomerManager.h"
#include "truck/shift/MG_ItemManager.h"
#include "truck/shift/MG_Table.h"

#include <gtest/gtest.h>
#include <set>

namespace marvoni {
namespace {

using Order = std::vector<std::string>;

constexpr int itemPrice = 5;
const Order cake{"MG1_A5"};

class TruckShift : public testing::Test {
protected:
    TruckShift() { openTruckShift(player, 1); }

    /// Level 7, as the story would have it.
    void play(LevelDefinition level, std::vector<Order> customers) {
        // Whatever number the caller's level carries is overwritten: a won shift stores 7 under
        // levelNumber_MG, while a shift that stored no progress still reads 0 there.
        level.levelNumber = 7;
        level.levelDataList = std::move(customers);
        // Only the LevelDefinition part of the economy is replaced, and its other members stay. It
        // has to be in place before the next line opens the table's scene.
        static_cast<LevelDefinition&>(*MG_GameEconomy::instance) = level;
        player.open("MG Table");
    }

    MG_Table& table() { return *findFirst<MG_Table>(); }
    int stored(const std::string& key) { return player.save().getInt(key); }
    bool opens(const std::string& dialog) {
        // The extra second below passes whether or not the dialog opened, so a test that must see
        // a dialog's first moments has to wait by itself.
        const bool opened = player.waitUntil([&] { return isDialogOpen(player.object(dialog)); }, 200);
        player.wait(1);
        return opened;
    }
    Ref<MG_Customer> nextAtHatch() {
        // Held by reference, so that the wait sees customers who reach the hatch after this line.
        // The wait's result is not checked: on a timeout the caller gets whatever is there, which
        // may be null.
        const auto& front = table().customerManager->customerOnTable;
        player.waitUntil([&] { return front && front->isWaiting; });
        return front;
    }
    void serveNext() {
        const auto customer = nextAtHatch();
        // The loop walks a copy, so it stays valid whatever a tap does to the customer's own
        // orderID.
        for (const auto& item : Order(customer->orderID))
            player.tap(item);
        // Without this wait, the next nextAtHatch() could still find this customer waiting and
        // return them again.
        player.waitUntil([&] { return !customer->isWaiting; });
    }

    Player player;
};

TEST_F(TruckShift, EveryItemOnTheCounterHasAPictureOfItsOwnThatOrdersShow) {
    EXPECT_EQ(player.find<MG_OrderServingScript>().size(), 6u);
    openTruckShift(player, 80);
    const MG_ProductsGame& products = *MG_ProductsGame::instance;
    // Equal names collapse in the set, so 123 entries mean 123 different pictures.
    std::set<std::string> pictures;
    for (const auto& item : player.find<MG_OrderServingScript>()) {
        EXPECT_EQ(products.getSprite(products.getIngridientsList(item->idOfProduct).value()), item->image()->picture);
        pictures.insert(item->image()->picture.name());
    }
    EXPECT_EQ(pictures.size(), 123u);
    EXPECT_EQ(products.getIngridientsList("MG12_A13"), "T12_A13");
    for (const char* other : {"T1_A1", "mg1_a1", "MG12_A14"})
        EXPECT_FALSE(products.getIngridientsList(other)) << other;
}

TEST_F(TruckShift, EachCustomerPaysOnceAndTheCoinsStayOutOfTheWallet) {
    // Three dishes for the first customer and one for each of the other five make 8, so the target
    // is 8 * 5 = 40 coins, reached only with the last dish.
    play({.targetCoins = 8 * itemPrice, .targetCustomerTime = 60},
         {{"MG1_A1", "MG1_A1", "MG1_A2"}, cake, cake, cake, cake, cake});
    nextAtHatch();
    // The first customer has not ordered this item, so the tap must leave them with nothing
    // served.
    player.tap("MG1_A5");
    EXPECT_EQ(nextAtHatch()->dishesServed, 0);
    for (int customer = 0; customer < 6; ++customer)
        serveNext();
    ASSERT_TRUE(opens("Completion"));
    EXPECT_EQ(table().currentCoins, 8 * itemPrice);
    EXPECT_EQ(table().thumbsUp, 6);
    EXPECT_EQ(stored(levelNumber_MG), 7);
    EXPECT_EQ(stored(totalCoins), 0);
    EXPECT_EQ(stored(totalGems), 0);
}

// The target's number is written with its icon and comes out with the thumbs up; a thumbs-up icon keeps its own size,
// which is that of the thumbs up beside it.
TEST_F(TruckShift, TheTargetsNumberComesOutWithTheNextLine) {
    const struct {
        LevelDefinition level;
        int reached;
        bool ownSize;
    } cases[] = {
        {{.targetCoins = 2 * itemPrice, .targetCustomerTime = 60}, 2 * itemPrice, false},
        {{.targetDishes = 2, .targetCustomerTime = 60}, 2, false},
        {{.targetThumbsUp = 2, .targetCustomerTime = 60}, 2, true},
    };
    for (const auto& [level, reached, ownSize] : cases) {
        player.save().setInt(autoServeCustomers, 1);
        play(level, {cake, cake});
        // Not opens(), whose extra second would miss the moment: the number must still be hidden
        // after 0.3 s and be out after 0.5 s.
        ASSERT_TRUE(player.waitUntil([&] { return isDialogOpen(player.object("Completion")); }, 200));
        const Ref<Object> icon = player.object("Target line");
        const Ref<Text> number = player.object("Target won")->get<Text>();
        player.wait(0.3f);
        EXPECT_TRUE(icon->isShown());
        EXPECT_FALSE(number->isShown());
        EXPECT_EQ(number->text, std::to_string(reached));
        // The coin and dish icons are given a size. The thumbs-up icon has none set, so its bounds
        // are compared with those of the icon beside it.
        EXPECT_EQ(icon->size.has_value(), !ownSize);
        if (ownSize) {
            const Ref<Object> beside = player.object("Thumbs up line");
            EXPECT_EQ(icon->image()->picture, beside->image()->picture);
            EXPECT_EQ(icon->localBounds().size(), beside->localBounds().size());
        }
        player.wait(0.2f);
        EXPECT_TRUE(number->isShown());
    }
}

TEST_F(TruckShift, OnlyItsOwnPowerUpsAreUsedUp) {
    for (const Key key : {autoServeCustomers, numberOfAutoServeCustomerBoosts, doubleCoins, numberOfDoubleCoinsBoosts})
        player.save().setInt(key, 1);
    // Five customers with three dishes each make exactly the target of 15, and the test itself
    // taps none of them.
    play({.targetDishes = 15, .targetCustomerTime = 60}, std::vector(5, Order{"MG1_A1", "MG1_A2", "MG1_A3"}));
    ASSERT_TRUE(opens("Completion"));
    EXPECT_EQ(table().serveDishes, 15);
    EXPECT_EQ(stored(numberOfAutoServeCustomerBoosts), 0);
    EXPECT_EQ(stored(numberOfDoubleCoinsBoosts), 1);
    EXPECT_EQ(stored(doubleCoins), 1);
}

TEST_F(TruckShift, ACustomerServedWhileTheLastStillWalksOutLeavesToo) {
    player.save().setInt(autoServeCustomers, 1);
    play({.targetDishes = 6, .targetCustomerTime = 60}, std::vector(6, cake));
    // The places belong to the scene that play() opens, so they can be changed only after it. The
    // long way out leaves time for the next customer to be served meanwhile.
    for (const auto& place : player.find<MG_CustomerStayPosition>())
        place->timeToOutPosition = 6;
    ASSERT_TRUE(opens("Completion"));
    EXPECT_EQ(table().thumbsUp, 6);
}

TEST_F(TruckShift, ACupcakeWinsBackTheThumbsUp) {
    player.save().setInt(totalCupCakes, 1);
    // Both customers are angry before they are served, but there is one cupcake: the first ends in
    // a thumbs up, the second in a thumbs down.
    play({.targetThumbsUp = 2, .targetCustomerTime = 30}, {cake, cake});
    for (int customer = 0; customer < 2; ++customer) {
        const auto waiting = nextAtHatch();
        player.waitUntil([&] { return waiting->isAngery; });
        player.tap("Cupcake button");
        player.wait(0.5f);
        serveNext();
    }
    EXPECT_EQ(table().thumbsUp, 1);
    EXPECT_EQ(table().thumbsDown, 1);
    EXPECT_EQ(stored(totalCupCakes), 0);
}

TEST_F(TruckShift, ADoubleTapThrowsOneCupcakeButALaterTapAnother) {
    player.save().setInt(totalCupCakes, 3);
    play({.targetDishes = 1, .targetCustomerTime = 30}, {cake});
    nextAtHatch();
    // The second tap comes 0.1 s after the first and costs nothing, so 3 becomes 2. The tap after
    // the longer pause makes it 1.
    for (const float pause : {0.1f, 0.5f}) {
        player.tap("Cupcake button");
        player.wait(pause);
    }
    EXPECT_EQ(stored(totalCupCakes), 2);
    player.tap("Cupcake button");
    EXPECT_EQ(stored(totalCupCakes), 1);
}

TEST_F(TruckShift, TheLastCustomersBreachIsAnsweredBeforeAnyProgressIsStored) {
    // The first customer's dish already meets the target of 1. The second is left unserved to grow
    // angry, so the breach comes with the last of the queue.
    play({.targetDishes = 1, .targetCustomerTime = 9, .sideTarget = SideTarget::nobodyAngry}, {cake, cake});
    serveNext();
    ASSERT_TRUE(opens("Second chance"));
    player.back();
    EXPECT_FALSE(isDialogOpen(player.object("Exit")));
    player.tap("Second chance/Refuse");
    ASSERT_TRUE(opens("Failure"));
    EXPECT_EQ(stored(levelNumber_MG), 0);
}

TEST_F(TruckShift, TheSecondBreachLosesTheShiftForGoodAtNoCost) {
    player.save().setInt(numberOfSecondChance, 2);
    play({.targetDishes = 1, .targetCustomerTime = 9, .sideTarget = SideTarget::nobodyAngry}, std::vector(6, cake));
    serveNext();
    ASSERT_TRUE(opens("Second chance"));
    // Taken while the dialog is up, so that the same spot can be tapped right after Accept. That
    // late tap must not count as a refusal.
    const Vec2 refuse = player.object("Second chance/Refuse")->position();
    player.tap("Second chance/Accept");
    player.tap(refuse);
    ASSERT_TRUE(opens("Failure"));
    EXPECT_TRUE(table().sideTargetStatus);
    player.back();
    EXPECT_FALSE(isDialogOpen(player.object("Exit")));
    // Accept took one of the two. The second breach goes to Failure without spending the other.
    EXPECT_EQ(stored(numberOfSecondChance), 1);
    EXPECT_EQ(stored(levelNumber_MG), 0);
    EXPECT_EQ(stored(totalEnergy), 0);
}

TEST_F(TruckShift, ExtraCustomersAreNeverMoreThanTheLevelHas) {
    player.save().setInt(numberOfExtraVailableCustomers, 1);
    // Nobody is served at first, so the whole queue runs out. The offer speaks of 5 customers, but
    // only these three can come again.
    play({.targetDishes = 3, .targetCustomerTime = 6}, {cake, cake, cake});
    ASSERT_TRUE(opens("Offer"));
    EXPECT_TRUE(player.sees("Want 5 Customers More?"));
    player.tap("Offer/Accept");
    for (int customer = 0; customer < 3; ++customer)
        serveNext();
    ASSERT_TRUE(opens("Completion"));
    // A counter raised by the 5 offered would still hold 2 after three customers.
    EXPECT_EQ(findFirst<TimerOrCustomer>()->totalToDecrease, 0);
}

TEST_F(TruckShift, WheneverTheClockRunsOutExtraTimeBringsTheQueueBackFromItsFirst) {
    // The clock ends while the first walks in, while the second's bubble opens, and so on.
    for (int seconds = 1; seconds <= 4; ++seconds) {
        player.save().setInt(numberOfExtraVailableTime, 1);
        player.save().setInt(autoServeCustomers, 1);
        play({.targetTime = seconds, .targetDishes = 5, .targetCustomerTime = 60}, std::vector(5, cake));
        ASSERT_TRUE(opens("Offer"));
        EXPECT_FALSE(player.object("Order box")->isShown());
        const int servedBefore = table().serveDishes;
        player.tap("Offer/Accept");
        ASSERT_TRUE(opens("Completion"));
        // The whole queue comes again, on top of those served before the clock ran out: with one
        // served by then, the total is 1 + 5 = 6.
        EXPECT_EQ(table().serveDishes, servedBefore + 5);
    }
}

} // namespace
} // namespace marvoni
