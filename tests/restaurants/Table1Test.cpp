// The grill, and through it the kitchen templates that every restaurant is made of.
#include "KitchenTest.h"
#include "catalogue/ProductsGame.h"
#include "core/AchievmentAndMissionHandler.h"
#include "engine/widgets/Image.h"
#include "shift/boosts/PowerUp.h"
#include "shift/kitchen/TimerBubble.h"

namespace marvoni {
namespace {

// Fixture for restaurant 1. The dish on a plate is identified by its product id, which changes
// with each accepted part, and an order that was served is replaced by "Order Served" in the
// customer's list.
class Grill : public KitchenTest {
protected:
    // Runs before each test body, so a test that wants other unlocks assigns its own list before
    // it opens.
    Grill() { unlockItems = {0, 1, 2, 3}; }

    void open(const std::vector<Keys>& customers, int sideTarget = SideTarget::none) {
        startShift(1, 10, customers, sideTarget);
    }
    Ref<Plate> steakPlate(int number = 1) { return plate("Steak plate " + std::to_string(number)); }
    void grillSteak() { cook("Table1 Steak", "Steak stove 1"); }
    // Looks at the first customer alone. Served orders keep their place in the list, so front and
    // back still mean the first and the last order.
    Keys openOrders() { return player.find<Customer>().front()->orderID; }
    Ref<Food> awaitIn(const std::string& holder) {
        EXPECT_TRUE(player.waitUntil([&] { return static_cast<bool>(inHolder(holder)); }));
        return inHolder(holder);
    }
};

TEST_F(Grill, ADishIsBuiltInLayersAndPaysTheSumOfItsParts) {
    open({{"T1_A3"}});
    player.tap("Table1 Lettuce");
    EXPECT_TRUE(steakPlate()->orderNames.empty()) << "add-ons wait for the main item";

    grillSteak();
    EXPECT_EQ(steakPlate()->idOfProduct, "T1_A1");
    EXPECT_TRUE(the<Stove>("Steak stove 1")->isFree);
    // Garbage is not final: steak with sauce matches no dish, but the lettuce that follows turns
    // the same plate into T1_A3.
    player.tap("Table1 Brown Sauce");
    EXPECT_EQ(steakPlate()->idOfProduct, "Garbage");
    for (const char* addOn : {"Table1 Lettuce", "Table1 Lettuce", "Table1 Tomato"})
        player.tap(addOn);
    EXPECT_EQ(steakPlate()->idOfProduct, "T1_A3");

    Keys bottomUp;
    for (const auto& layer : steakPlate()->parentOfItems->children())
        bottomUp.push_back(layer->get<Food>()->nameOfItem);
    // A steak and four add-on taps leave three layers, so two of the taps added nothing. The
    // layers also have an order of their own: table1Cucumber lies under the steak although the
    // steak was there first.
    EXPECT_EQ(bottomUp, (Keys{table1Cucumber, table1Steak, table1BrownSauce}));

    const Ref<Plate> served = steakPlate();
    const Vec2 home = served->position();
    player.tap(served);
    // Covers the flight to the customer and back. The same plate is used again, so it must come
    // home empty, in its old place and open to taps.
    player.wait(2);
    EXPECT_EQ(table()->currentCoins, 10);
    EXPECT_EQ(served->position(), home);
    EXPECT_TRUE(served->orderNames.empty());
    EXPECT_EQ(served->parentOfItems->childCount(), 0);
    EXPECT_TRUE(Player::canTap(served));
    EXPECT_EQ(findAll<Item>().size(), 6u) << "no copy is left lying about";
}

TEST_F(Grill, OnlyBoughtStovesAndPlatesAreUsedAndTheFirstFreeOneWins) {
    setSaved(unlockTable1SteakStoves, 1);
    open({{"T1_B1"}});
    // Two stoves are bought, so the third tap has nowhere to go and must not spill over to the
    // tikka stove.
    for (int taps = 0; taps < 3; ++taps)
        player.tap("Table1 Steak");
    EXPECT_TRUE(onStove("Steak stove 1") && onStove("Steak stove 2"));
    EXPECT_FALSE(onStove("Steak stove 3") || onStove("Tikka stove 1"));

    player.tap(onStove("Steak stove 1"));
    EXPECT_FALSE(steakPlate()->isMainItemPlaced) << "it is still raw";
    player.wait(5.3f);
    // The steak from stove 2 takes the only plate, so the tap on stove 1 does nothing and that
    // steak stays on the heat.
    player.tap(onStove("Steak stove 2"));
    player.tap(onStove("Steak stove 1"));
    EXPECT_TRUE(steakPlate(1)->isMainItemPlaced);
    EXPECT_FALSE(steakPlate(2)->isMainItemPlaced);
    player.wait(6.2f);
    EXPECT_TRUE(onStove("Steak stove 1")->isBurnt) << "with no plate for it, it stays and burns";
}

TEST_F(Grill, FoodCooksThenBurnsOnTimeAndBreaksTheSideTarget) {
    open({{"T1_A1"}}, 2);
    player.tap("Table1 Steak");
    const auto steak = onStove("Steak stove 1");
    // The waits close in on both moments: the steak is cooked between 5.1 and 5.3 seconds after
    // the tap and burnt between 11.2 and 11.4. Other tests here rely on the same times.
    player.wait(5.1f);
    EXPECT_FALSE(steak->isCooked);
    player.wait(0.2f);
    EXPECT_TRUE(steak->isCooked);
    player.wait(5.9f);
    EXPECT_FALSE(steak->isBurnt || table()->isBreachPending);
    player.wait(0.2f);
    // Burnt replaces cooked, so the two flags do not hold together.
    EXPECT_TRUE(steak->isBurnt && !steak->isCooked && table()->isBreachPending);
    EXPECT_EQ(achievements().get(FOOD_ON_FIRE), 1);
}

TEST_F(Grill, FoodTakenOffInTimeLeavesNoTimerToBurnTheNext) {
    open({{"T1_B1"}});
    player.tap("Table1 Steak");
    // By now the steak is cooked and its burning time is running. If that timer outlived the
    // steak, it would run out about 1.3 seconds into the next one.
    player.wait(10);
    player.tap(onStove("Steak stove 1"));
    EXPECT_FALSE(the<Stove>("Steak stove 1")->timer->isShown());
    player.tap("Table1 Steak");
    player.wait(6);
    EXPECT_TRUE(onStove("Steak stove 1")->isCooked);
    EXPECT_EQ(achievements().get(FOOD_ON_FIRE), 0);
}

TEST_F(Grill, NothingBurnsOnTheFirstLevelOrUnderThePowerUp) {
    // Level 1 spares the food by itself, while level 10 needs the power-up. Twenty seconds is well
    // past the 11.4 at which a steak would otherwise be burnt.
    for (const int level : {1, 10}) {
        startShift(1, level, {{"T1_A1"}});
        if (level != 1)
            table()->activePowerUp(PowerUp::noBurning);
        player.tap("Table1 Steak");
        player.wait(20);
        EXPECT_TRUE(onStove("Steak stove 1")->isCooked) << level;
    }
}

TEST_F(Grill, NoBurningTakenWhileSomethingBurnsSavesIt) {
    open({{"T1_A1"}}, 2);
    player.tap("Table1 Steak");
    const auto steak = onStove("Steak stove 1");
    const auto timer = the<Stove>("Steak stove 1")->timer;
    // Eight seconds lies between cooked and burnt, so the power-up arrives while the burning timer
    // is showing.
    player.wait(8);
    ASSERT_TRUE(steak->isCooked && timer->isShown()) << "it is burning";
    table()->activePowerUp(PowerUp::noBurning);
    EXPECT_FALSE(timer->isShown());
    player.wait(20);
    EXPECT_TRUE(steak->isCooked);
    EXPECT_FALSE(steak->isBurnt || table()->isBreachPending);
    player.tap(steak);
    EXPECT_TRUE(steakPlate()->isMainItemPlaced);
}

TEST_F(Grill, InstantCookingLeavesTheBurningTimeAndASecondForTheCake) {
    open({{"T1_A1"}});
    table()->activePowerUp(PowerUp::instantCooking);
    player.tap("Table1 Steak");
    player.tap("Cake stand");
    player.wait(0.3f);
    EXPECT_TRUE(onStove("Steak stove 1")->isCooked);
    EXPECT_TRUE(the<ReadyToServeItemHolder>("Cake holder 1")->isFree);
    player.wait(2.9f);
    EXPECT_TRUE(inHolder("Cake holder 1"));
    // Burning takes about six seconds. The steak was cooked within the first 0.3 of the 3.2
    // seconds gone, so about three of those six have passed and the timer is half full.
    EXPECT_NEAR(the<Stove>("Steak stove 1")->timer->fillImage()->fillAmount, 0.5f, 0.03f);
}

TEST_F(Grill, AStoppedStoveCarriesOnFromWhereItWas) {
    open({{"T1_A1"}});
    player.tap("Table1 Steak");
    player.wait(3);
    table()->stopGame();
    player.wait(20);
    EXPECT_FALSE(onStove("Steak stove 1")->isCooked);
    table()->resumeGame();
    // Three seconds before the stop and 2.4 after it make 5.4, just enough to cook. The twenty
    // seconds between must not count.
    player.wait(2.4f);
    EXPECT_TRUE(onStove("Steak stove 1")->isCooked);
}

TEST_F(Grill, BurntFoodGoesToTheBinAndCannotBeTappedOnTheWay) {
    open({{"T1_A1"}}, 3);
    player.tap("Table1 Steak");
    player.wait(12);
    const auto steak = onStove("Steak stove 1");
    player.tap(steak);
    EXPECT_TRUE(table()->isBreachPending);
    // The stove is free as soon as the steak leaves it, while the steak itself exists until it
    // reaches the bin.
    EXPECT_TRUE(the<Stove>("Steak stove 1")->isFree);
    EXPECT_FALSE(Player::canTap(steak));
    player.wait(0.4f);
    EXPECT_FALSE(steak);
}

TEST_F(Grill, OnlyTwoQuickUnwantedTapsThrowAPlateAway) {
    open({{"T1_B1"}}, 3);
    grillSteak();
    const Ref<Plate> unwanted = steakPlate();
    // Taps 0.6 seconds apart do not make a pair. The last pause is 0.4, so the tap after the loop
    // pairs with the third one and throws the dish away.
    for (const float pause : {0.6f, 0.6f, 0.4f}) {
        player.tap(unwanted);
        player.wait(pause);
        EXPECT_FALSE(unwanted->isInFlight || table()->isBreachPending);
    }
    player.tap(unwanted);
    EXPECT_TRUE(table()->isBreachPending);
    player.wait(0.4f);
    EXPECT_FALSE(unwanted->isMainItemPlaced);
    EXPECT_EQ(unwanted->priceOfServingItem, 0);
    EXPECT_TRUE(Player::canTap(unwanted));
}

TEST_F(Grill, AFlyingPlateTakesNoAddOnsAndIsNotBinned) {
    setSaved(unlockTable1SteakPlates, 1);
    open({{"T1_A1", "T1_B1"}}, 3);
    grillSteak();
    grillSteak();
    const Ref<Plate> flying = steakPlate(1);
    player.tap(flying);
    // The lettuce passes over the flying plate and lands on the second one.
    player.tap("Table1 Lettuce");
    EXPECT_EQ(steakPlate(2)->idOfProduct, "T1_A2");
    EXPECT_FALSE(Player::canTap(flying));
    // A flying plate cannot be tapped, so the method is called directly, twice in a row as two
    // quick taps would, to show that the plate guards itself.
    flying->serveOrder();
    flying->serveOrder();
    EXPECT_FALSE(table()->isBreachPending);
}

TEST_F(Grill, AGlassOnItsWayIsNotServedAgainAndTheJuicerRefillsItsHolder) {
    open({{"T1_D1", "T1_D1"}});
    table()->activePowerUp(PowerUp::autoServe);
    ASSERT_TRUE(player.waitUntil([&] { return openOrders().front() == "Order Served"; }));
    // Asks for another serving while the glass is still in the air. It must not use up the second,
    // equal order.
    table()->serveReadyItems();
    EXPECT_EQ(openOrders().back(), "T1_D1");
    player.wait(8);
    // Both glasses are paid by now, six coins each, so the juicer has refilled the holder without
    // a tap.
    EXPECT_EQ(table()->currentCoins, 12);
}

TEST_F(Grill, ACakeServedOnItsWayToTheHolderIsNotDraggedBack) {
    open({{"T1_C1", "T1_A1"}});
    player.tap("Cake stand");
    const auto holder = the<ReadyToServeItemHolder>("Cake holder 1");
    ASSERT_TRUE(player.waitUntil([&] { return !holder->isFree; }));
    player.wait(0.1f);
    const auto cake = holder->occupant;
    player.tap(cake);
    // Long enough for the flight to the holder to have ended. Its end must not put the cake back
    // in the holder now that the cake is on its way to the customer.
    player.wait(0.36f);
    EXPECT_FALSE(holder->itemInHolder);
    EXPECT_LT(cake->position().y, 330);
    player.wait(7);
    EXPECT_TRUE(holder->isFree) << "the cake stand waits for a tap";
}

TEST_F(Grill, ABatchGrowsWithTheUpgradeAndItsSurplusIsLost) {
    setSaved(upgradeTable1JuicerMachine, 1);
    open({{"T1_D1", "T1_A1"}});
    awaitIn("Juice holder 2");
    const auto waiting = inHolder("Juice holder 2");
    player.tap(inHolder("Juice holder 1"));
    // The next batch is again two glasses, but one holder is free. The glass in holder 2 stays the
    // same object and the extra one is dropped, leaving two in all.
    player.wait(7);
    EXPECT_TRUE(inHolder("Juice holder 1"));
    EXPECT_EQ(inHolder("Juice holder 2"), waiting);
    EXPECT_EQ(player.find("Table1_Juice").size(), 2u);

    player.tap(waiting);
    player.tap(waiting);
    EXPECT_FALSE(waiting->isInFlight) << "an unwanted glass is never thrown away";
}

TEST_F(Grill, AutoServeWaitsHalfASecondAfterTheLastPlacement) {
    open({{"T1_A1", "T1_A2"}});
    table()->activePowerUp(PowerUp::autoServe);
    grillSteak();
    player.wait(0.3f);
    player.tap("Table1 Lettuce");
    // It is now 0.7 seconds since the steak but 0.4 since the lettuce, so nothing is served. Each
    // placement starts the half second anew.
    player.wait(0.4f);
    EXPECT_EQ(openOrders(), (Keys{"T1_A1", "T1_A2"}));
    player.wait(0.2f);
    EXPECT_EQ(openOrders(), (Keys{"T1_A1", "Order Served"}));
}

TEST_F(Grill, OneTapBesideAnOfferOfAutoServeDoesNotThrowAPlateAway) {
    open({{"T1_D1", "T1_C1"}});
    table()->activePowerUp(PowerUp::autoServe);
    const auto dish = steakPlate();
    grillSteak();
    player.wait(0.3f);
    // Auto-serve offers the dish about 0.2 seconds after this tap. If the offer counted as a tap,
    // the two would make a pair and bin the dish.
    player.tap(dish);
    player.wait(1);
    ASSERT_EQ(dish->idOfProduct, "T1_A1") << "tapped just before the offer";

    player.tap("Table1 Lettuce");
    // The offer comes half a second after the lettuce, so the next tap follows it by about 0.2
    // seconds. That tap must count as the first, and the one after it as the second.
    player.wait(0.7f);
    player.tap(dish);
    ASSERT_FALSE(dish->isInFlight) << "tapped just after it";
    player.tap(dish);
    EXPECT_TRUE(dish->isInFlight);
}

TEST_F(Grill, AnItemStaysHiddenUntilItsLevelAndSparklesOnlyThen) {
    // Looks the item up anew at each call, because every open starts another shift.
    const auto tomato = [&] { return the<Item>("Table1 Tomato"); };
    unlockItems = {};
    open({{"T1_A1"}});
    EXPECT_FALSE(tomato()->isShown());
    unlockItems = {1};
    open({{"T1_A1"}});
    EXPECT_TRUE(tomato()->unlockParticles->isShown());
    // The tomato was unlocked in the shift before, so it is shown without being in the list, but
    // it no longer sparkles.
    unlockItems = {};
    open({{"T1_A1"}});
    EXPECT_TRUE(tomato()->isShown());
    EXPECT_FALSE(tomato()->unlockParticles->isShown());
}

TEST_F(Grill, FoodAndOrderIconsFollowTheUpgradeLevelEvenFromASpoiltSave) {
    // Levels outside the range are clamped: 7 looks like the highest level, and -3 like no
    // upgrade.
    const std::pair<int, std::string> cases[] = {{1, "+fine"}, {2, "+finest"}, {7, "+finest"}, {-3, "+plain"}};
    for (const auto& [savedLevel, variant] : cases) {
        for (const Key key : {upgradeTable1Steak, upgradeTable1JuicerMachine, upgradeTable1CakeMaker})
            setSaved(key, savedLevel);
        open({{"T1_A1"}});
        grillSteak();
        const Picture plated = steakPlate()->parentOfItems->child(0)->image()->picture;
        EXPECT_TRUE(plated.name().ends_with("steak.svg" + variant)) << plated.name();
        EXPECT_EQ(catalogue().getSprite(table1Steak, 0), plated);
        EXPECT_EQ(catalogue().getSprite(table1Juice, 0), awaitIn("Juice holder 1")->image()->picture);
    }
}

} // namespace
} // namespace marvoni
