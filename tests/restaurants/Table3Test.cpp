// What is the cantina's own: empanadas by the batch, soup cooked in two goes, and ice cream and pie with toppings.
#include "KitchenTest.h"
#include "catalogue/ProductsGame.h"
#include "engine/widgets/Image.h"
#include "shift/kitchen/ToppedProduct.h"
#include "shift/kitchen/TwoPhaseStove.h"

#include <numeric>

namespace marvoni {
namespace {

// Plays shifts at the cantina through a simulated player and checks the product, price, picture or
// hint that results. The constructor sets up the unlocks and a saved level, a test then writes its
// own cards with setSaved, and startShift follows once those values are in place. After that a
// test taps things by name, lets game time pass and reads the plates, pots and holders. make hands
// back a product that is still on its way, which the tests of early taps need, while bakePies also
// waits for the landing.
class Cantina : public KitchenTest {
protected:
    Cantina() {
        // iota writes only to elements that exist, so the list gets its size first. It ends up as
        // 0, 1, 2 and so on to 13.
        unlockItems.resize(14);
        std::iota(unlockItems.begin(), unlockItems.end(), 0);
        // A test that needs an earlier level overwrites this before startShift, as the locked soup
        // and pie test does with 41.
        setSaved(GameConstants::levelNumber, 70);
    }

    Ref<TwoPhaseStove> pot() { return the<TwoPhaseStove>("Soup pot 1"); }
    // Waits on the pot's own flag and not for a fixed time, so a change of cooking time does not
    // matter. A failed ASSERT leaves only this helper, and the calling test runs on.
    void cookBroth() {
        player.tap("Table3 Soup");
        ASSERT_TRUE(player.waitUntil([&] { return pot()->isMixtureCooked; }));
    }
    /// Starts a machine and waits until its first product sets off for the holder.
    Ref<Food> make(const std::string& machine, const std::string& holderName) {
        const auto holder = the<ReadyToServeItemHolder>(holderName);
        player.tap(machine);
        // The holder counts as taken from the moment the product sets off, so this ends before the
        // landing. The holder must be free at the start: otherwise the wait ends at once and the
        // earlier occupant is returned.
        player.waitUntil([&] { return !holder->isFree; });
        return holder->occupant;
    }
    // inHolder gives nothing for a product still in flight, so wait for the landing before reading
    // a pie through this.
    Ref<ToppedProduct> pie(int number) { return inHolder("Pie holder " + std::to_string(number)).as<ToppedProduct>(); }
    void bakePies() {
        make("Table3 Pie Oven", "Pie holder 1");
        player.wait(1);
    }
};

TEST_F(Cantina, OneFriedEmpanadaFillsAsManyFreePlatesAsTheFryerAllows) {
    setSaved(unlockTable3EmpanadaFryer, 1);
    setSaved(unlockTable3EmpanadaPlates, 2);
    startShift(3, 70, {{"T3_E1"}});
    cook("Table3 Empanada", "Fryer");
    // With fryer card 1 one fried piece fills plates 1 and 2, and plate 3 stays empty although it
    // is unlocked.
    EXPECT_EQ(plate("Empanada plate 2")->idOfProduct, "T3_A1");
    EXPECT_EQ(plate("Empanada plate 2")->price(), 8);
    EXPECT_FALSE(plate("Empanada plate 3")->isMainItemPlaced);

    cook("Table3 Empanada", "Fryer");
    EXPECT_EQ(plate("Empanada plate 3")->idOfProduct, "T3_A1");
    // The basket and one on each plate.
    EXPECT_EQ(player.find("Table3_Empanada").size(), 4u);

    // All three plates are full now, so the third empanada has to stay in the fryer.
    cook("Table3 Empanada", "Fryer");
    EXPECT_TRUE(onStove("Fryer"));
}

TEST_F(Cantina, ABatchOfEmpanadasMovesTheHintOnByOneStep) {
    setSaved(unlockTable3EmpanadaFryer, 2);
    setSaved(unlockTable3EmpanadaPlates, 2);
    startShift(3, 48, {{"T3_A2"}});
    // One fry fills several plates here. If each of them counted as a finished step, the hint
    // would run past the green sauce.
    cook("Table3 Empanada", "Fryer");
    player.wait(1);
    EXPECT_TRUE(player.sees("Tap on Green Sauce"));
}

TEST_F(Cantina, ABatchOfPiesMovesTheHintOnByOneStep) {
    setSaved(upgradeTable3PieMaker, 2);
    startShift(3, 49, {{"T3_D2"}});
    bakePies();
    EXPECT_TRUE(player.sees("Tap on Cream"));
    player.tap("Table3 Cream");
    player.wait(1);
    EXPECT_TRUE(player.sees("Tap on Cup"));
}

TEST_F(Cantina, APiesToppingHintWaitsUntilThePieHasLandedSoThatATapAtOnceTopsIt) {
    startShift(3, 49, {{"T3_D2"}});
    player.tap("Table3 Pie Oven");
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("Tap on Cream"); }));
    // There is deliberately no wait before this tap. A pie in flight refuses cream, so a hint
    // shown too early would lose the tap and leave the pie alone in orderNames.
    player.tap("Table3 Cream");
    EXPECT_EQ(pie(1)->orderNames, (Keys{table3Pie, table3Cream}));
    player.wait(0.5f);
    EXPECT_TRUE(player.sees("Tap on Cup"));
}

// A new player may have bought the faster steamer by then, whose chickens are ready before the broth.
TEST_F(Cantina, TheSteamersTapBringsTheBowlsHintAndTheChickensWaitsForBrothAsWellAsAChicken) {
    for (const int steamer : {0, 2}) {
        // Adds the steamer card to the message of a failure inside the loop, which would otherwise
        // not tell the two passes apart.
        SCOPED_TRACE(testing::Message() << "steamer card " << steamer);
        player.startOver();
        player.bootServices();
        // Written on each pass after the restart, in place of the constructor's 70.
        setSaved(GameConstants::levelNumber, 42);
        setSaved(upgradeTable3ChickenSteamer, steamer);
        startShift(3, 43, {{"T3_B1"}});
        ASSERT_TRUE(player.waitUntil([&] { return player.sees("Tap on Steamer"); }));
        player.tap("Table3 Steamer");
        player.wait(0.5f);
        EXPECT_TRUE(player.sees("Tap on Soop Bowl"));

        ASSERT_TRUE(player.waitUntil([&] { return static_cast<bool>(inHolder("Chicken holder 1")); }));
        // The chicken has landed but no soup has been started, so a hint now would ask for a tap
        // that the pot cannot accept.
        EXPECT_FALSE(player.sees("Tap on Chicken"));
        player.tap("Table3 Soup");
        ASSERT_TRUE(player.waitUntil([&] { return player.sees("Tap on Chicken"); }));
        EXPECT_TRUE(pot()->canAdOnAdded());
        player.tap(inHolder("Chicken holder 1"));
        ASSERT_TRUE(player.waitUntil([&] { return player.sees("Tap on Soup"); }));
        EXPECT_TRUE(onStove("Soup pot 1")->isCooked);
    }
}

TEST_F(Cantina, BrothWaitsForOneAddOnAndIsSoldUnderItsName) {
    startShift(3, 70, {{"T3_E1"}});
    player.tap("Table3 Soup");
    const auto soup = onStove("Soup pot 1");
    // This second broth and the tomato arrive while the first broth is still cooking. Neither may
    // count, or the soup would be finished or burnt after the long wait below.
    player.tap("Table3 Soup");
    player.tap("Table3 Tomato");
    player.wait(30);
    player.tap(soup);
    ASSERT_EQ(onStove("Soup pot 1"), soup);
    EXPECT_FALSE(soup->isBurnt);

    // The corn takes the pot's single add-on place and the tomato after it is refused, so the
    // price is 5 for the broth plus 8 for one add-on, 13 in all.
    player.tap("Table3 Corn");
    player.tap("Table3 Tomato");
    // The checks at 4 and 4.5 seconds enclose the moment when the second cooking ends, counted
    // from the add-on and not from the broth.
    player.wait(4);
    EXPECT_FALSE(soup->isCooked);
    player.wait(0.5f);
    player.tap(soup);
    EXPECT_EQ(plate("Soup plate 1")->idOfProduct, "T3_B2");
    EXPECT_EQ(plate("Soup plate 1")->price(), 5 + 8);
}

TEST_F(Cantina, SoupBurnsWithItsAddOnsLookAndThePotStartsAfresh) {
    startShift(3, 70, {{"T3_E1"}});
    cookBroth();
    player.tap("Table3 Tomato");
    const auto soup = onStove("Soup pot 1");
    player.wait(11);
    EXPECT_FALSE(soup->isBurnt);
    player.wait(0.5f);
    ASSERT_TRUE(soup->isBurnt);
    // The burnt picture is the last one in the tomato's own list, so the pot has to remember which
    // add-on went in.
    EXPECT_EQ(soup->cookedImage()->picture, the<CookingItem>("Table3 Tomato")->imagesTransforamtion.back());

    player.tap(soup);
    player.tap("Table3 Soup");
    // Tapping the burnt soup emptied the pot, and the new broth is in but still raw. Flags left
    // over from the last soup would let an add-on in at once.
    EXPECT_TRUE(pot()->isMixtureAdded);
    EXPECT_FALSE(pot()->canAdOnAdded());
}

TEST_F(Cantina, AChickenWaitsForBrothAndOneTakenOnItsWayStaysInTheSoup) {
    setSaved(upgradeTable3ChickenSteamer, 1);
    startShift(3, 70, {{"T3_E1"}});
    cookBroth();
    const auto chicken = make("Table3 Steamer", "Chicken holder 1");
    player.wait(0.25f);
    ASSERT_FALSE(inHolder("Chicken holder 1"));
    player.tap(chicken);
    // Long enough for the chicken's interrupted flight to have ended, had it gone on, and for the
    // soup to cook. A flight that was not stopped would put the chicken back in its holder.
    player.wait(5);
    EXPECT_TRUE(the<ReadyToServeItemHolder>("Chicken holder 1")->isFree);

    const auto second = inHolder("Chicken holder 2");
    // The soup already has its one add-on, so this chicken is refused and must stay where it is.
    player.tap(second);
    EXPECT_EQ(inHolder("Chicken holder 2"), second);
    player.tap(onStove("Soup pot 1"));
    EXPECT_EQ(plate("Soup plate 1")->idOfProduct, "T3_B1");
    EXPECT_EQ(plate("Soup plate 1")->price(), 5 + 12);
}

TEST_F(Cantina, SoupAndPieHaveNowhereToGoBeforeTheirLevels) {
    setSaved(GameConstants::levelNumber, 41);
    startShift(3, 42, {{"T3_E1"}});
    EXPECT_TRUE(pot()->isLocked);
    EXPECT_TRUE(plate("Soup plate 1")->isLocked);
    EXPECT_TRUE(the<ReadyToServeItemHolder>("Pie holder 1")->isLocked);
}

TEST_F(Cantina, EachToppingGoesToTheFirstPieThatLacksIt) {
    setSaved(upgradeTable3PieMaker, 1);
    startShift(3, 70, {{"T3_E1"}});
    bakePies();
    // Mango and the first cream go to pie 1. The second cream goes to pie 2 because pie 1 has
    // some, and the third finds no pie without it. That leaves three cream objects: the supply and
    // one on each pie.
    for (const char* topping : {"Pie Mango", "Cream", "Cream", "Cream", "Pie Strawberry", "Pista"})
        player.tap(std::string("Table3 ") + topping);
    EXPECT_EQ(pie(1)->idOfProduct, "T3_D8");
    EXPECT_EQ(pie(1)->price(), 10 + 6 + 5 + 6);
    EXPECT_EQ(pie(2)->idOfProduct, "T3_D2");
    EXPECT_EQ(player.find("Table3_Cream").size(), 3u);
}

TEST_F(Cantina, CreamOnAPieLooksAsFineAsTheOvenAndAChickenOnTheBoardAsItsOwnCard) {
    setSaved(upgradeTable3PieMaker, 2);
    setSaved(upgradeTable3Cream, 1);
    setSaved(upgradeTable3Chicken, 2);
    startShift(3, 70, {{"T3_E1"}});
    bakePies();
    player.tap("Table3 Cream");
    EXPECT_EQ(pie(1)->lastChild()->image()->picture, the<Item>("Table3 Cream")->upgrade2Images.front());

    const auto chicken = make("Table3 Steamer", "Chicken holder 1").as<Item>();
    // The chicken's own card 2 selects entry 2 here, while its picture for the dish stays at entry
    // 0, so the two must not share an index.
    EXPECT_EQ(chicken->image()->picture, chicken->itemUpgradeRaw.at(2));
    EXPECT_EQ(chicken->itemInPlateImage, chicken->itemUpgradeInPlate.at(0));
}

TEST_F(Cantina, AnIceCreamToppingLooksAsFineAsTheCupInTheHolderAndInTheBubble) {
    setSaved(upgradeTable3IceCreamMaker, 1);
    setSaved(upgradeTable3Pista, 2);
    startShift(3, 70, {{"T3_E1"}});
    const auto iceCream = make("Table3 Ice Cream Maker", "Cup holder 1");
    player.tap("Table3 Pista");
    const Picture topping = iceCream->lastChild()->image()->picture;
    // The cup's card 1 gives "dressed" and the pista's card 2 gives "finest". The order bubble
    // must then use the very same picture.
    EXPECT_TRUE(topping.name().ends_with("pista.svg+dressed+finest")) << topping.name();
    EXPECT_EQ(catalogue().getSprite(table3Pista, 2), topping);
}

TEST_F(Cantina, AnIceCreamTakesOneToppingEvenOnItsWayButAPieMustArriveFirst) {
    startShift(3, 70, {{"T3_E1"}});
    const auto iceCream = make("Table3 Ice Cream Maker", "Cup holder 1").as<ToppedProduct>();
    // Tapped while the cup is still in flight. The first topping holds, and the pista after it is
    // refused.
    player.tap("Table3 Mango");
    player.tap("Table3 Pista");
    EXPECT_EQ(iceCream->idOfProduct, "T3_C3");

    const auto flying = make("Table3 Pie Oven", "Pie holder 1").as<ToppedProduct>();
    player.tap("Table3 Cream");
    EXPECT_EQ(flying->idOfProduct, "T3_D1");
}

TEST_F(Cantina, APieOnItsWayToACustomerIsNeitherToppedNorServedAgain) {
    startShift(3, 70, {{"T3_D1", "T3_D1", "T3_D2"}});
    bakePies();
    const auto served = pie(1);
    player.tap(served);
    player.tap("Table3 Cream");
    // Called directly, so no check made on tapping can stop it. A second T3_D1 is still on order,
    // and serving the pie twice would raise the count below to 2.
    served->serveOrder();
    EXPECT_EQ(served->price(), 10);
    EXPECT_EQ(std::ranges::count(player.find<Customer>().front()->orderID, "Order Served"), 1);
}

TEST_F(Cantina, UnderAutoServeAPieWaitsForItsLastToppingAndCanStillBeBinned) {
    setSaved(upgradeTable3PieMaker, 1);
    startShift(3, 70, {{"T3_D5", "T3_D2", "T3_A1"}});
    bakePies();
    table()->activePowerUp(4);
    player.wait(2);
    player.tap("Table3 Cream");
    // With cream alone the pie already matches the open T3_D2 order. It must still be here after
    // 0.3 seconds to take the mango and go out as T3_D5, leaving T3_D2 unserved.
    player.wait(0.3f);
    player.tap("Table3 Pie Mango");
    player.wait(2);
    EXPECT_FALSE(pie(1));
    EXPECT_EQ(player.find<Customer>().front()->orderID, (Keys{"Order Served", "T3_D2", "T3_A1"}));

    // This pie is still plain and nobody ordered one, so auto-serve leaves it alone, and two quick
    // taps throw it away.
    const auto unwanted = pie(2);
    player.tap(unwanted);
    player.tap(unwanted);
    player.wait(1);
    EXPECT_TRUE(the<ReadyToServeItemHolder>("Pie holder 2")->isFree);
}

} // namespace
} // namespace marvoni
