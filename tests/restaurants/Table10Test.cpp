/*
 * Plays short stories in the kitchen of restaurant 10, where roti batter needs an egg, meat and
 * vegetables share a stove, and shrimps wait on their grill until they are fetched. A test saves
 * its upgrades, starts a shift with the orders it wants and then works by taps and waits alone.
 * Cooked food moves from the stove to a plate or a tray, and the outcome is read from the plate's
 * product and price, from what is left in the scene or from the customers' orders. Timing matters
 * throughout: two quick taps on a filled plate throw its food away, while the same taps with a
 * pause between them do not.
 */
#include "KitchenTest.h"
#include "restaurants/table10/MeatSalad.h"
#include "restaurants/table10/ShrimpGrill.h"
#include "shift/boosts/PowerUp.h"

namespace marvoni {
namespace {

class GardenCourtyard : public KitchenTest {
protected:
    // startShift copies this list into the level, so it has to be filled before a test's first
    // shift.
    GardenCourtyard() { unlockItems = {0, 1, 2, 3, 4, 5}; }
};

// No main level has been won in this save, and the pans work all the same.
TEST_F(GardenCourtyard, BatterWaitsForItsEggWhichIsPaidThroughTheRoti) {
    startShift(10, 95, {{"T10_A8"}});
    // The egg comes straight after the flour and is refused. The wait of 40 is far longer than the
    // 9 after which batter takes an egg in the next test, so the roti has had ample time to go
    // wrong.
    player.tap("Table10 Flour");
    player.tap("Table10 Eggs");
    player.wait(40);
    const auto roti = onStove("Roti stove 1");
    EXPECT_FALSE(roti->isCooked || roti->isBurnt) << "the egg came too early, and batter never burns";

    cook("Table10 Eggs", "Roti stove 1");
    // The oranges are tapped twice, and the dish must still come out as the one ordered.
    for (const char* salad : {"Table10 Broccoli", "Table10 Oranges", "Table10 Oranges", "Table10 Berries"})
        player.tap(salad);
    EXPECT_EQ(plate("Roti plate 1")->idOfProduct, "T10_A8");
    EXPECT_EQ(plate("Roti plate 1")->priceOfServingItem, 45);
}

// The egg is what starts the way to burning. Here nobody takes the finished roti off, and a tap on
// the burnt one has to clear the pan.
TEST_F(GardenCourtyard, ARotiWithItsEggBurnsAndThePanThenTakesNewBatter) {
    startShift(10, 95, {{"T10_A1"}});
    player.tap("Table10 Flour");
    player.wait(9);
    player.tap("Table10 Eggs");
    const auto roti = onStove("Roti stove 1");
    ASSERT_TRUE(player.waitUntil([&] { return roti->isBurnt; }));
    player.tap(roti);
    player.wait(1);
    player.tap("Table10 Flour");
    // The reference turns empty when its object is gone, so this tells a roti that was thrown away
    // from one that merely left the pan.
    EXPECT_FALSE(roti);
    EXPECT_TRUE(onStove("Roti stove 1"));
}

// The upgrade gives a second salad plate, so a new salad has somewhere to go while the first is
// parked. Meat alone is T10_B1, and it becomes T10_B2 only when a parked salad is tapped.
TEST_F(GardenCourtyard, VegetablesReachTheMeatOnlyByWayOfASaladPlate) {
    setSaved(upgradeTable10SaladPlate, 1);
    startShift(10, 95, {{"T10_B2"}});
    cook("Table10 Vegetables", "Meat stove 1");
    const auto first = the<MeatSalad>("Salad plate 1");
    player.tap(first);
    // Without this pause the two taps would count as a quick pair and throw the salad away.
    player.wait(1);
    player.tap(first);
    EXPECT_EQ(first->occupiesPlate, plate("Salad plate 1")) << "there is no meat yet";

    cook("Table10 Meat", "Meat stove 1");
    // This salad is finished while the meat already lies on its plate, yet it must go to the free
    // salad plate and leave the meat as it is.
    cook("Table10 Vegetables", "Meat stove 1");
    EXPECT_EQ(plate("Meat plate 1")->idOfProduct, "T10_B1");
    EXPECT_TRUE(plate("Salad plate 2")->isMainItemPlaced);

    player.tap(first);
    EXPECT_EQ(plate("Meat plate 1")->idOfProduct, "T10_B2");
    EXPECT_EQ(plate("Meat plate 1")->priceOfServingItem, 22);
    EXPECT_FALSE(plate("Salad plate 1")->isMainItemPlaced);
}

// When salads that cannot burn hold the only stove and salad plate, nothing but the bin lets meat onto the stove again.
TEST_F(GardenCourtyard, AParkedSaladTappedTwiceQuicklyIsThrownAway) {
    startShift(10, 95, {{"T10_B2"}});
    table()->activePowerUp(PowerUp::noBurning);
    cook("Table10 Vegetables", "Meat stove 1");
    const auto parked = the<MeatSalad>("Salad plate 1");
    // Without the upgrade there is one salad plate, and it is taken, so the tap at the end of
    // cook() leaves this salad on the stove.
    cook("Table10 Vegetables", "Meat stove 1");
    const auto waiting = onStove("Meat stove 1");
    ASSERT_TRUE(waiting) << "it has no salad plate to go to";

    player.tap(parked);
    // The second tap goes to the place, not to the object, as a finger would.
    player.tap(parked->position());
    player.wait(1);
    EXPECT_FALSE(parked);
    player.tap(waiting);
    EXPECT_TRUE(waiting.as<MeatSalad>()->isInSaladPlate());
    cook("Table10 Meat", "Meat stove 1");
    EXPECT_EQ(plate("Meat plate 1")->idOfProduct, "T10_B1");
}

// A guided shift keeps the plates shut until their hints come, yet one with something on it always takes taps. Here,
// with nothing burning, a second portion of meat would otherwise hold the only stove for good.
TEST_F(GardenCourtyard, InAGuidedShiftAPlateWithMeatOnItCanStillBeThrownAway) {
    startShift(10, 85, {{"T10_B2"}});
    ASSERT_TRUE(table()->isGuided());
    table()->activePowerUp(PowerUp::noBurning);
    cook("Table10 Meat", "Meat stove 1");
    // The second portion is cooked step by step because the test needs to hold on to it while it
    // is still on the stove.
    player.tap("Table10 Meat");
    const auto second = onStove("Meat stove 1");
    ASSERT_TRUE(player.waitUntil([&] { return second->isCooked; }));
    player.tap(second);
    ASSERT_EQ(onStove("Meat stove 1"), second) << "the plate is taken";

    const auto meatPlate = plate("Meat plate 1");
    player.tap(meatPlate);
    player.tap(meatPlate->position());
    player.wait(1);
    EXPECT_FALSE(meatPlate->isMainItemPlaced);
    player.tap(second);
    EXPECT_EQ(meatPlate->idOfProduct, "T10_B1");
    EXPECT_FALSE(onStove("Meat stove 1"));
}

// The grill makes three portions, but there are only two trays. While the portions wait, more raw
// shrimps must not start another batch, and when the grill is emptied the third portion has to
// vanish.
TEST_F(GardenCourtyard, ShrimpsWaitOnTheGrillAndThoseWithoutATrayAreLost) {
    setSaved(upgradeTable10ShrimpsMaker, 2);
    setSaved(upgradeTable10ShrimpsPlate, 1);
    startShift(10, 95, {{"T10_C1"}});
    const auto grill = the<ShrimpGrill>("Table10 Shrimp Grill");
    player.tap("Table10 Shrimps");
    player.tap(grill);
    player.wait(30);
    player.tap("Table10 Shrimps");
    EXPECT_EQ(grill->readytoServeItemClone.size(), 3u);

    player.tap(grill);
    player.wait(1);
    EXPECT_EQ(player.find("Table10_Shrimps").size(), 3u) << "the bucket and two portions";
    EXPECT_FALSE(grill->isWorking);
    EXPECT_EQ(inHolder("Shrimp tray 2")->price(), 12);
}

// The names come back sorted, not in the order they were played, and a third sound would fail the
// comparison too.
TEST_F(GardenCourtyard, TheRawShrimpsStartTheGrillWithItsOwnSoundsAlone) {
    startShift(10, 95, {{"T10_C1"}});
    EXPECT_EQ(heardOnTapping("Table10 Shrimps"), (Keys{"frying_complete.ogg", "oven.ogg"}));
}

// Even with instant cooking the egg takes its time: the roti is not done at the first look and is
// done at the second, 0.5 later. No plate or tray is tapped, so both orders must be served by the
// power-up.
TEST_F(GardenCourtyard, UnderPowerUpsTheEggStillCracksAndTheShrimpsStillTakeTheirTaps) {
    startShift(10, 95, {{"T10_C1", "T10_A1"}});
    for (const int powerUp : {PowerUp::noBurning, PowerUp::instantCooking, PowerUp::autoServe})
        table()->activePowerUp(powerUp);
    const auto customer = player.find<Customer>().front();
    player.tap("Table10 Flour");
    player.tap("Table10 Shrimps");
    player.wait(0.4f);
    player.tap("Table10 Shrimp Grill");
    player.tap("Table10 Eggs");
    player.wait(0.5f);
    const auto roti = onStove("Roti stove 1");
    EXPECT_FALSE(roti->isCooked);
    player.wait(0.5f);
    EXPECT_TRUE(roti->isCooked);

    player.wait(20);
    player.tap(roti);
    player.wait(0.7f);
    EXPECT_EQ(customer->orderID, (Keys{"Order Served", "Order Served"}));
}

// Both customers want juice and shrimps, so a product that served twice would bring the count to 4
// instead of 2. The roti is never made, which keeps the first customer's orders incomplete.
TEST_F(GardenCourtyard, JuiceAndShrimpsTappedTwiceServeOneOrderEach) {
    startShift(10, 95, {{"T10_D1", "T10_C1", "T10_A1"}, {"T10_D1", "T10_C1"}});
    const auto grill = the<ShrimpGrill>("Table10 Shrimp Grill");
    player.tap("Table10 Shrimps");
    ASSERT_TRUE(player.waitUntil([&] { return grill->isDoneMaking; }));
    player.tap(grill);
    ASSERT_TRUE(player.waitUntil([&] { return inHolder("Juice holder 1") && inHolder("Shrimp tray 1"); }));
    // The second customer has to be waiting before the quick taps, or a wrong second serving would
    // find nobody to take it and go unnoticed.
    awaitCustomers(2);
    tapTwiceInEach({"Juice holder 1", "Shrimp tray 1"});
    player.wait(1.5f);
    EXPECT_EQ(ordersServed(), 2);
}

} // namespace
} // namespace marvoni
