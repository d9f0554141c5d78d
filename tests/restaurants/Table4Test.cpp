// What is the coffee house's own: either-or slots, the cookie sheet that starts the oven, and the endless pastries.
#include "KitchenTest.h"
#include "engine/Log.h"
#include "restaurants/table4/Pastries.h"
#include "shift/kitchen/Maker.h"

#include <numeric>

namespace marvoni {
namespace {

// Plays shifts at the coffee house through a simulated player and checks dishes, pictures, log
// messages, rewards and open orders. The fixture fills the unlock list with 0 to 13, a test adds
// its saved cards, and startShift then opens the shift with the orders given. Most checks on
// orders go through customer(), which gives the first customer found, so the test with a later
// customer looks through the whole list instead.
class CoffeeHouse : public KitchenTest {
protected:
    CoffeeHouse() {
        unlockItems.resize(14);
        std::iota(unlockItems.begin(), unlockItems.end(), 0);
    }

    // Needs a customer who has already arrived, since front() on an empty list is undefined.
    Ref<Customer> customer() { return player.find<Customer>().front(); }
};

TEST_F(CoffeeHouse, ADoughnutTakesOneGlazeAndOneToppingWhichLiesOnTop) {
    startShift(4, 110, {{"T4_D1"}});
    cook("Table4 Donut", "Fryer 1");
    const auto dish = plate("Donut plate 1");
    // Coconut on a doughnut without glaze matches no product, so the dish counts as garbage until
    // a glaze completes it.
    player.tap("Table4 Coconut");
    EXPECT_EQ(dish->idOfProduct, "Garbage");
    for (const char* addOn : {"Cream", "Strawberry Glaze", "Mango Glaze", "Sparkle"})
        player.tap(std::string("Table4 ") + addOn);
    // The second glaze and the second topping find their places taken. The coconut came before the
    // glaze but must still be the last child, which is drawn on top.
    EXPECT_EQ(dish->idOfProduct, "T4_A11");
    EXPECT_EQ(dish->parentOfItems->lastChild()->get<Food>()->nameOfItem, "TABLE4_COCONUT");
}

TEST_F(CoffeeHouse, GlazeIcingAndToppingsLookAsFineAsTheDoughnutOrCakeOnThePlateAndInTheBubble) {
    setSaved(upgradeTable4Donut, 1);
    setSaved(upgradeTable4Cake, 2);
    setSaved(upgradeTable4CakeMangoFlavour, 1);
    startShift(4, 110, {{"T4_D1"}});
    cook("Table4 Donut", "Fryer 1");
    player.tap("Table4 Chocolate Glaze");
    player.tap("Table4 Coconut");
    cook("Table4 Cake", "Oven 1");
    player.tap("Table4 Mango Icing");
    player.tap("Table4 Strawberry");

    // The word before the last follows the doughnut's or cake's card, 1 for dressed and 2 for
    // lavish. The last word follows the part's own card, 0 for plain and 1 for fine.
    expectLooks(4, {
                       {"Donut plate 1", table4ChoclateDonutFlavour, "glaze.svg+dressed+plain"},
                       {"Donut plate 1", table4Coconut, "coconut.svg+dressed+plain"},
                       {"Cake plate 1", table4MangoCakeFlavour, "icing.svg+mango+lavish+fine"},
                       {"Cake plate 1", table4Strabery, "strawberry.svg+lavish+plain"},
                   });
}

TEST_F(CoffeeHouse, TheOvensNoteWhatIsBoughtAndTheFryerNotesTheFirstLevelsHint) {
    // The sink's lambda captures nothing and can use this list only because it is static. A static
    // list outlives the test, so it is cleared first.
    static Keys logged;
    logged.clear();
    const LogSink earlierSink = setLogSink([](LogLevel, const std::string& message) { logged.push_back(message); });
    setSaved(unlockTable4CakeStoves, 1);
    setSaved(table4DonutClickToturial, 1);
    startShift(4, 81, {{"T4_A1"}});
    cook("Table4 Donut", "Fryer 1");
    // Put back before the checks, so that later messages no longer land in this list.
    setLogSink(earlierSink);

    EXPECT_EQ(std::ranges::count(logged, "Unlock Cake Stove : 1"), 3);
    EXPECT_EQ(std::ranges::count(logged, "Send Id for Tutorial:"), 1);
}

TEST_F(CoffeeHouse, OnlyTheRawCookiesStartTheOvenAndServingDoesNot) {
    startShift(4, 110, {{"T4_C1", "T4_D1"}});
    const auto oven = the<Maker>("Cookie oven");
    // Taps the spot where the oven stands, which must not start it without the raw cookies.
    player.tap(oven->position());
    EXPECT_FALSE(oven->isWorking);
    player.tap("Table4 Raw Cookies");
    player.wait(9);
    player.tap(inHolder("Cookie holder 1"));
    player.wait(1);
    EXPECT_EQ(customer()->rewardOfItems, 12);
    // Serving has emptied the holder, and that alone must not set off another batch.
    EXPECT_FALSE(oven->isWorking);
}

TEST_F(CoffeeHouse, QuickTapsOnThePastriesDeliverEveryOrderAndTheRestVanish) {
    constexpr int nothingThrownAway = 3;
    startShift(4, 110, {{"T4_E1", "T4_E1", "T4_D1"}}, nothingThrownAway);
    const Vec2 stand = player.object("Table4 Pastries")->position();
    // Taps the place and not one pastry, so each tap meets whatever lies there at that moment.
    for (int taps = 0; taps < 4; ++taps)
        player.tap(stand);
    // Two pastries are flying to the two orders and one lies on the stand. Taps three and four
    // find no order left and add nothing.
    EXPECT_EQ(player.find<PastrySource>().size(), 3u);
    player.wait(2);
    EXPECT_EQ(customer()->rewardOfItems, 2 * 8);
    EXPECT_EQ(player.find<PastrySource>().size(), 1u);
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(CoffeeHouse, AutoServeHandsOutPastriesAtOnceAndToLaterCustomers) {
    startShift(4, 110, {{"T4_E1", "T4_E1", "T4_A1"}, {"T4_E1", "T4_A1"}});
    table()->activePowerUp(4);
    // Checked without any wait, because the orders must be filled as the power-up starts. The
    // unserved T4_A1 keeps the order list from being complete.
    EXPECT_EQ(customer()->orderID, (Keys{"Order Served", "Order Served", "T4_A1"}));
    awaitCustomers(2);
    player.wait(3);
    for (const auto& each : player.find<Customer>())
        EXPECT_EQ(std::ranges::count(each->orderID, "T4_E1"), 0);
}

} // namespace
} // namespace marvoni
