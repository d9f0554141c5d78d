// What is the sushi bar's own: the rice maker's threefold batch, the sushi plate, and the lid on the brinjal pan.
#include "KitchenTest.h"
#include "engine/Log.h"
#include "shift/boosts/PowerUp.h"
#include "tutorial/Tutorial.h"

namespace marvoni {
namespace {

class SushiBar : public KitchenTest {
protected:
    // The shift takes over this list when it starts, so it is filled here, ahead of any story.
    SushiBar() { unlockItems = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}; }

    // Leaves a finished batch in the holders. The tests that look at the tutorial's hand pass
    // level 247 instead of the usual 270.
    void openWithRice(const std::string& order, int level = 270) {
        startShift(11, level, {{order}});
        player.tap("Rice maker");
        player.wait(8);
    }
    // The kinds have groups of holders of their own, so rice(2) looks in "Rice 2 holders/Holder
    // 1". The result is empty until the rice has arrived there.
    Ref<Food> rice(int kind, int holder = 1) {
        return inHolder("Rice " + std::to_string(kind) + " holders/Holder " + std::to_string(holder));
    }
};

// Toppings without rice are refused. After that the first salmon goes to rice 3 and the second to
// rice 1, because they came in that order, and the third finds no bare rice.
TEST_F(SushiBar, ToppingsGoOnTheRicesInTheOrderThoseCame) {
    openWithRice("T11_B1");
    const auto sushi = plate("Sushi plate 1");
    player.tap("Table11 Salmon");
    player.tap("Table11 Wasabi");
    EXPECT_TRUE(sushi->orderNames.empty());

    player.tap(rice(3));
    player.tap(rice(1));
    for (int taps = 0; taps < 3; ++taps)
        player.tap("Table11 Salmon");
    player.tap("Table11 Wasabi");
    player.tap(rice(2));
    // The list starts with the plate itself and then keeps the order of arrival. A topping's entry
    // also names the rice it lies on, while the rice that came last is still bare.
    EXPECT_EQ(sushi->orderNames, (Keys{table11SushiPlate, table11Rice3, table11Rice1, table11Salmon + table11Rice3,
                                       table11Salmon + table11Rice1, table11WasabiPast, table11Rice2}));
    EXPECT_TRUE(sushi->idOfProduct.starts_with("T11_C"));
    // Three rices at 10, two portions of salmon at 6 and the wasabi at 5 make 47.
    EXPECT_EQ(sushi->priceOfServingItem, 3 * 10 + 2 * 6 + 5);

    player.tap("Table11 Omelette");
    EXPECT_EQ(sushi->idOfProduct, "Nashta") << "two kinds of topping make no dish";
}

TEST_F(SushiBar, EachToppingAndEachDoneSkewerIsNotedInTheLog) {
    // The sink's lambda captures nothing, so it can reach the list only if that is static. A
    // static list outlives the test, hence the clearing for a repeated run.
    static Keys logged;
    logged.clear();
    const LogSink earlierSink = setLogSink([](LogLevel, const std::string& message) { logged.push_back(message); });
    openWithRice("T11_C5");
    player.tap(rice(2));
    player.tap("Table11 Shime Saba");
    player.tap("Table11 Pepper Skewer");
    player.wait(8);
    // The earlier sink goes back before the checks, so that later tests do not write into this
    // list.
    setLogSink(earlierSink);

    // The texts must match the log letter for letter, odd spelling included, and a message logged
    // twice fails as well.
    EXPECT_EQ(std::ranges::count(logged, "Rice adon is Added : " + table11ShimeSaba + table11Rice2), 1);
    EXPECT_EQ(std::ranges::count(logged, "Skwer Stove tutorial is Run Testing.. "), 1);
}

// The upgrade puts a second portion of a kind into reach. The plate refuses it while it holds that
// rice, so it stays in its holder, and takes it once the first dish has been served.
TEST_F(SushiBar, APlateTakesEachRiceOnceAndForgetsThemWhenServed) {
    setSaved(upgradeTable11RiceMakerPot, 1);
    openWithRice("T11_C1");
    const auto sushi = plate("Sushi plate 1");
    player.tap(rice(1, 1));
    player.tap(rice(1, 2));
    ASSERT_TRUE(rice(1, 2));
    player.tap(sushi);
    player.wait(0.5f);

    player.tap(rice(2));
    player.tap("Table11 Shime Saba");
    player.tap(rice(1, 2));
    EXPECT_EQ(sushi->orderNames,
              (Keys{table11SushiPlate, table11Rice2, table11ShimeSaba + table11Rice2, table11Rice1}));
}

// Two orders at 10 each, doubled, make 40. The plate and the cup are never tapped, so both must
// have been served by the power-up, and the skewer has to survive the long wait unburnt.
TEST_F(SushiBar, UnderThePowerUpsRiceStillAnswersTapsAndFullCupsServeThemselves) {
    startShift(11, 270, {{"T11_C1", "T11_B1"}});
    player.wait(5);
    for (const int number : {PowerUp::noBurning, PowerUp::instantCooking, PowerUp::doubleCoins, PowerUp::autoServe})
        table()->activePowerUp(number);
    player.tap("Table11 Pepper Skewer");
    player.tap("Rice maker");
    player.wait(0.6f);
    player.tap(rice(1));
    player.wait(11);
    EXPECT_EQ(table()->currentCoins, 2 * (10 + 10));
    EXPECT_TRUE(onStove("Skewer stove 1")->isCooked);
}

// A batch brings several portions, and if the tutorial counted them one by one the hand would
// already have moved past the first holder.
TEST_F(SushiBar, ABatchOfRiceMovesTheTutorialOnByOneStep) {
    setSaved(upgradeTable11RiceMakerPot, 2);
    openWithRice("T11_C2", 247);
    EXPECT_EQ(Tutorial::instance->pointedAt, player.object("Rice 1 holders/Holder 1"));
}

// Only rice 2 has been taken, so the second batch finds the first holder of rice 1 still full. Its
// deliveries must not move the hand.
TEST_F(SushiBar, ABatchThatBringsNoWhiteRiceLeavesTheTutorialWhereItIs) {
    openWithRice("T11_C2", 247);
    player.tap(rice(2));
    player.tap("Rice maker");
    player.wait(8);
    ASSERT_TRUE(rice(2));
    EXPECT_EQ(Tutorial::instance->pointedAt, player.object("Rice 1 holders/Holder 1"));
}

TEST_F(SushiBar, RiceCaughtOnItsWayToTheHolderStaysOnThePlate) {
    startShift(11, 270, {{"T11_C1"}});
    // The last kind is delivered on top of the others.
    const auto holder = the<ReadyToServeItemHolder>("Rice 3 holders/Holder 1");
    player.tap("Rice maker");
    // From here until it arrives the holder is reserved but has nothing in it yet. The tap has to
    // fall in that gap, which the assertion below makes sure of.
    ASSERT_TRUE(player.waitUntil([&] { return !holder->isFree; }));
    const Ref<Food> rice = holder->occupant;
    ASSERT_FALSE(holder->itemInHolder);
    player.tap(rice);
    // Long enough for the journey to end, so a delivery still under way would have pulled the rice
    // off the plate by now.
    player.wait(1);

    EXPECT_EQ(rice->parent(), plate("Sushi plate 1")->parentOfItems);
    EXPECT_TRUE(holder->isFree);
    EXPECT_EQ(plate("Sushi plate 1")->orderNames, (Keys{table11SushiPlate, table11Rice3}));
}

// Cooking ends between the two looks: at 8 the lid is still on, and 0.4 later it is off and the
// brinjal is done.
TEST_F(SushiBar, TheBrinjalIsCoveredExactlyWhileItCooks) {
    startShift(11, 270, {{"T11_A1"}});
    const auto cap = player.object("Brinjal pan 1/Cap");
    EXPECT_FALSE(cap->isShown());
    player.tap("Table11 Brinjal");
    player.wait(8);
    EXPECT_TRUE(cap->isShown());
    player.wait(0.4f);
    EXPECT_FALSE(cap->isShown());
    EXPECT_TRUE(onStove("Brinjal pan 1")->isCooked);
}

} // namespace
} // namespace marvoni
