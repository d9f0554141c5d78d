/*
 * Hot dogs, rice dishes, fries and detox are prepared by taps and checked by product, price,
 * layers and orders served. The rice plates tie several machines together: the cooker puts down
 * the rice, and meatballs or curry stay where they were made until there is rice to take them.
 * Further tests follow the hints, the sounds, the power-ups and the upgrade cards, each from its
 * own saved progress or level. The waits are tied to the machines' times, so a change to those
 * times can upset them.
 */
#include "KitchenTest.h"
#include "engine/widgets/Image.h"
#include "restaurants/table9/Curry.h"
#include "shift/boosts/PowerUp.h"
#include "shift/cards/UpgradeCard.h"

namespace marvoni {
namespace {

class FairgroundStand : public KitchenTest {
protected:
    FairgroundStand() { unlockItems = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}; }
};

TEST_F(FairgroundStand, ASausageWaitsForItsBunAndLiesBetweenTheHalves) {
    startShift(9, 60, {{"T9_A10"}});
    const auto hotDog = plate("Hot dog plate 1");
    cook("Table9 Sausage", "Hot dog stove 1");
    // The sausage is done but stays on its stove, since there is no bun to take it.
    ASSERT_TRUE(onStove("Hot dog stove 1"));

    player.tap("Table9 Bun");
    player.tap("Table9 Bun");
    player.tap(onStove("Hot dog stove 1"));
    EXPECT_EQ(hotDog->idOfProduct, "T9_A1");
    for (const char* topping : {"Table9 Ketchup", "Table9 Mustard", "Table9 Onion", "Table9 Tomato"})
        player.tap(topping);
    // Ketchup was tapped first, so the mustard is refused, while onion and tomato are still
    // accepted after it.
    EXPECT_EQ(hotDog->idOfProduct, "T9_A10") << "the second sauce finds no room";
    EXPECT_EQ(hotDog->priceOfServingItem, 30);
    // The layers have a fixed order that does not follow the taps: onion was tapped before tomato
    // but is listed after it, and ketchup, tapped before both, comes last, beyond the front half
    // of the bun.
    EXPECT_EQ(layersOf(hotDog), (Keys{"bun_back", "sausage", "tomato", "onion", "bun_front", "ketchup"}));

    player.tap(hotDog);
    player.wait(2);
    // Serving must leave the plate bare, or the next hot dog would start with old layers.
    EXPECT_EQ(layersOf(hotDog), Keys{});
}

TEST_F(FairgroundStand, TheCookerFillsTheEmptyPlatesAndTheRestOfItsBatchIsLost) {
    setSaved(upgradeTable9RiceMaker, 2);
    setSaved(unlockTable9RicePlate, 1);
    startShift(9, 60, {{"T9_B4"}});
    cook("Table9 Meatballs", "Table9 Meatball Stove 1");
    ASSERT_TRUE(onStove("Table9 Meatball Stove 1")) << "meatballs need rice under them";

    player.tap("Table9 Rice");
    player.wait(6.2f);
    // Two plates are open, so two portions are put down, and whatever else the cooker made is not
    // kept anywhere.
    EXPECT_EQ(player.find("Table9_Rice").size(), 3u) << "the sack and two portions";
    player.tap("Table9 Salwa");
    player.tap(onStove("Table9 Meatball Stove 1"));
    EXPECT_EQ(plate("Rice plate 1")->idOfProduct, "T9_B4");
    EXPECT_EQ(plate("Rice plate 1")->priceOfServingItem, 22);
    // The second plate holds rice, but rice alone is no product, so its id still reads "None".
    EXPECT_EQ(plate("Rice plate 2")->idOfProduct, "None");
}

TEST_F(FairgroundStand, ACurryKeepsItsMakerBusyUntilAPlateTakesIt) {
    startShift(9, 60, {{"T9_B2"}});
    const auto maker = the<CurryMaker>("Table9 Curry Maker");
    const auto spices = player.object("Table9 Curry");
    player.tap(spices);
    const auto curry = maker->itemInMaker;
    player.wait(5);
    // Five seconds in, the curry is already in the maker but is not done, and so does not take
    // taps.
    EXPECT_FALSE(Player::canTap(curry));

    player.wait(30);
    player.tap(curry);
    player.tap(spices);
    // With no rice to go to, the finished curry stays, and tapping the spices again must not
    // replace it.
    EXPECT_EQ(maker->itemInMaker, curry);

    player.tap("Table9 Rice");
    player.wait(6.2f);
    player.tap(curry);
    EXPECT_EQ(plate("Rice plate 1")->idOfProduct, "T9_B2");
    player.tap(spices);
    // Once the plate has taken the curry the maker is free, so the same tap that was ignored
    // before now starts a new one.
    EXPECT_TRUE(maker->itemInMaker && maker->itemInMaker != curry);
}

TEST_F(FairgroundStand, TheRiceMovesTheHintOnAtOnceAndTheCookedMeatballsHintWaitsForTheMeatballs) {
    startShift(9, 43, {{"T9_B1"}});
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("Tap on Rice"); }));
    player.tap("Table9 Rice");
    // Half a second is far less than the rice needs, so the hint follows the tap and not the
    // finished rice.
    player.wait(0.5f);
    EXPECT_TRUE(player.sees("Tap on Meatballs"));

    player.tap("Table9 Meatballs");
    // At this moment the rice is on the plate and the meatballs are still raw. A hint that looked
    // only at the plate would already ask for cooked meatballs.
    ASSERT_TRUE(player.waitUntil([&] { return plate("Rice plate 1")->isMainItemPlaced; }));
    EXPECT_FALSE(onStove("Table9 Meatball Stove 1")->isCooked);
    EXPECT_FALSE(player.sees("Tap on Cooked Meatballs"));
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("Tap on Cooked Meatballs"); }));
    EXPECT_TRUE(onStove("Table9 Meatball Stove 1")->isCooked);
}

TEST_F(FairgroundStand, FriesAndDetoxTappedTwiceServeOneOrderEach) {
    startShift(9, 60, {{"T9_D1", "T9_D1", "T9_C1"}, {"T9_C1"}});
    player.tap("Table9 Fryer");
    player.wait(10);
    awaitCustomers(2);
    // Four orders are open, two for fries and two for detox, so the second tap of each pair would
    // find a customer if the food could be served twice. Two served orders mean that it could not.
    tapTwiceInEach({"Fries holder 1", "Detox holder 1"});
    player.wait(1.5f);
    EXPECT_EQ(ordersServed(), 2);

    player.wait(9);
    EXPECT_TRUE(inHolder("Detox holder 1")) << "serving a detox starts the next";
    EXPECT_FALSE(inHolder("Fries holder 1")) << "the fryer waits for a tap";
}

TEST_F(FairgroundStand, TheRiceAndTheFryerStartWithTheirMachinesSoundsAlone) {
    startShift(9, 60, {{"T9_B1", "T9_D1"}});
    // The whole list of sounds is compared, so an additional sound on the tap would fail as well.
    EXPECT_EQ(heardOnTapping("Table9 Rice"), Keys{"oven.ogg"});
    EXPECT_EQ(heardOnTapping("Table9 Fryer"), Keys{"boiling.ogg"});
}

TEST_F(FairgroundStand, UnderPowerUpsEverythingIsDoneAtOnceNeverBurnsAndServesItself) {
    startShift(9, 60, {{"T9_B3", "T9_D1"}, {"T9_A1"}});
    for (const int powerUp : {PowerUp::noBurning, PowerUp::instantCooking, PowerUp::autoServe})
        table()->activePowerUp(powerUp);
    const auto customer = player.find<Customer>().front();
    const auto spices = player.object("Table9 Curry");
    // The rice is started first because the meatballs and the curry both need it on the plate when
    // they are tapped below.
    for (const char* start : {"Table9 Rice", "Table9 Meatballs", "Table9 Fryer", "Table9 Sausage"})
        player.tap(start);
    player.tap(spices);
    player.wait(0.4f);
    player.tap(onStove("Table9 Meatball Stove 1"));
    player.tap(the<CurryMaker>("Table9 Curry Maker")->itemInMaker);
    player.wait(1);
    // No plate and no fries are tapped, so both orders can only have been served by the power-up.
    EXPECT_EQ(customer->orderID, (Keys{"Order Served", "Order Served"}));
    player.wait(20);
    // No bun was put down, so the sausage has stayed on its stove all this time and must still
    // count as cooked and not as burnt.
    EXPECT_TRUE(onStove("Hot dog stove 1")->isCooked);
}

TEST_F(FairgroundStand, CardsOpenByTheEventsProgressAndTheirStepsDiffer) {
    setSaved(levelNumber, 300);
    // The event keeps its progress under a key of its own, the common key with the event's name
    // appended. The card stays locked at 41 there, although the main progress stands at 300.
    setSaved(levelNumber + event1Name, 41);
    player.place(R"({"prefab": "/restaurants/table9/prefabs/upgrade_window"})");
    player.step();
    EXPECT_FALSE(the<UpgradeCard>("Meatballs card")->isUnlocked);

    const auto grill = the<UpgradeCard>("Roller Grill card");
    grill->upgradeClickedItem();
    grill->upgradeClickedItem();
    // The same two upgrades change several values, each by its own step, so cooking time and
    // burning time are checked apart.
    EXPECT_EQ(economy().get(COOKING_TIME_OF_TABLE_9_HOTDOG), 3);
    EXPECT_EQ(economy().get(BURNING_TIME_OF_TABLE_9_HOTDOG), 16);

    const auto detox = the<UpgradeCard>("Detox card");
    detox->upgradeClickedItem();
    detox->upgradeClickedItem();
    EXPECT_EQ(economy().get(PRICE_OF_TABLE_9_DETOX), 30);
}

} // namespace
} // namespace marvoni
