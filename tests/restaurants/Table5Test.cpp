// What is the festival stall's own: dango fryers with their own raw dango, held eggs, and the chicken's three taps.
#include "KitchenTest.h"
#include "playtest/AutoPlayer.h"
#include "playtest/cook/Cook.h"
#include "restaurants/table5/Chicken.h"
#include "shift/boosts/PowerUp.h"
#include "tutorial/Tutorial.h"

namespace marvoni {
namespace {

// Plays shifts at the festival stall through a simulated player and checks where food goes, how
// toppings are layered and what is sold. Cards are saved first, and open() or startShift then
// begins the shift. A chicken passes from the board to a steamer, to a dish and on to a noodle
// bowl, one tap for each move, and eggs wait in holders in a similar way. The last test hands the
// taps to the automatic player instead.
class Stall : public KitchenTest {
protected:
    Stall() { unlockItems = {0, 1, 2, 3, 4, 5, 6, 7, 8}; }

    void open() { startShift(5, 20, {{"T5_B8"}}); }
    // Gives an empty reference when the steamer holds no chicken, which tests use to see that one
    // has left.
    Ref<SteamedChicken> inSteamer(int number) {
        return the<ChickenSteamer>("Steamer " + std::to_string(number))->chicken;
    }
    /// Steams a chicken in the first steamer and sends it on to the noodles.
    void steamAChicken() {
        // A bowl of noodles with room for a chicken must be ready before this is called, or the
        // last tap leaves the chicken on its dish.
        player.tap("Table5 Chicken");
        player.wait(30);
        // Kept before the tap, because the steamer lets go of the chicken when it moves to the
        // dish and could not be asked for it again.
        const auto chicken = inSteamer(1);
        player.tap(chicken);
        player.wait(1);
        player.tap(chicken);
    }
};

TEST_F(Stall, ADangoGoesToItsOwnFryerAndIsBackWhenThatIsEmpty) {
    setSaved(unlockTable5DangoFryer, 1);
    open();
    EXPECT_FALSE(player.object("Table5 Dango 3")->isShown());
    const auto button = player.object("Table5 Dango 2");
    player.tap(button);
    // Fryer 1 is free, yet the second dango must go to fryer 2. Its raw piece stays hidden for as
    // long as that fryer is in use.
    EXPECT_FALSE(onStove("Dango fryer 1"));
    EXPECT_FALSE(button->isShown());

    player.wait(12);
    ASSERT_TRUE(onStove("Dango fryer 2")->isBurnt);
    // Clearing the burnt dango empties the fryer and brings the raw piece back, without which the
    // next line would have nothing to tap.
    player.tap(onStove("Dango fryer 2"));
    cook("Table5 Dango 2", "Dango fryer 2");
    EXPECT_EQ(plate("Dango plate 1")->idOfProduct, "T5_A1");
    EXPECT_TRUE(button->isShown());
}

TEST_F(Stall, TheStovesCookWithoutAGrillingSound) {
    open();
    for (const char* raw : {"Table5 Dango 1", "Table5 Noodles", "Table5 Takoyaki"})
        EXPECT_EQ(heardOnTapping(raw), Keys{"item_tap.ogg"}) << raw;
}

// What goes onto a dish goes in front of what is there, or just over the dango or noodles, by when it arrives.
TEST_F(Stall, AToppingLiesOverOrUnderTheOthersByWhenItCame) {
    setSaved(unlockTable5DangoFryer, 1);
    setSaved(unlockTable5DangoPlates, 1);
    open();
    cook("Table5 Dango 1", "Dango fryer 1");
    for (const char* topping : {"Table5 Strawberry", "Table5 Black Seed", "Table5 Maple Syrup"})
        player.tap(topping);
    cook("Table5 Dango 2", "Dango fryer 2");
    // The first plate already has these three toppings, so the taps reach the second plate.
    for (const char* topping : {"Table5 Maple Syrup", "Table5 Black Seed", "Table5 Strawberry"})
        player.tap(topping);
    // Layers are listed from the back to the front. Strawberry and seeds each went in front, and
    // the syrup, though last, slid in just over the dango. On the second plate the syrup came
    // first, so the layers keep the order of the taps.
    EXPECT_EQ(layersOf(plate("Dango plate 1")), (Keys{"dango", "syrup", "strawberry", "black_seed"}));
    EXPECT_EQ(layersOf(plate("Dango plate 2")), (Keys{"dango", "syrup", "black_seed", "strawberry"}));

    cook("Table5 Noodles", "Noodle pot 1");
    player.tap("Table5 Corn");
    steamAChicken();
    player.tap("Table5 Egg Boiler");
    player.wait(8);
    player.tap(inHolder("Egg holder 1"));
    // The corn was there first, but the chicken goes directly over the noodles and so ends up
    // beneath it. The egg goes in front.
    EXPECT_EQ(layersOf(plate("Noodle bowl 1")), (Keys{"noodles", "chicken", "corn", "egg"}));

    // On a boat each goes to its own place among what is there: a red sauce after a green one lies over it.
    cook("Table5 Takoyaki", "Takoyaki fryer 1");
    for (const char* topping : {"Table5 Green Sauce", "Table5 Red Sauce", "Table5 Green Laver"})
        player.tap(topping);
    // The laver came last but belongs under both sauces.
    EXPECT_EQ(layersOf(plate("Takoyaki boat 1")), (Keys{"takoyaki", "laver", "green_sauce", "red_sauce"}));
}

TEST_F(Stall, AnEggThatNoBowlTakesStaysInItsCup) {
    open();
    player.tap("Table5 Egg Boiler");
    player.wait(7);
    const auto egg = inHolder("Egg holder 1");
    player.tap(egg);
    EXPECT_EQ(inHolder("Egg holder 1"), egg);

    cook("Table5 Noodles", "Noodle pot 1");
    // The same egg that was refused before must still be usable once there are noodles.
    player.tap(egg);
    EXPECT_EQ(plate("Noodle bowl 1")->idOfProduct, "T5_B2");
    EXPECT_TRUE(the<ReadyToServeItemHolder>("Egg holder 1")->isFree);
}

TEST_F(Stall, AnEggTakenOnItsWayToTheCupStaysOnTheNoodles) {
    open();
    cook("Table5 Noodles", "Noodle pot 1");
    player.tap("Table5 Egg Boiler");
    const auto cup = the<ReadyToServeItemHolder>("Egg holder 1");
    // The cup is claimed when the egg sets off, so the short wait after this catches the egg in
    // mid-air.
    ASSERT_TRUE(player.waitUntil([&] { return !cup->isFree; }));
    player.wait(0.1f);
    const auto egg = cup->occupant;
    player.tap(egg);
    // Gives the old flight time to end. If it were still running, it would carry the egg away from
    // the bowl's origin or claim the cup again.
    player.wait(1);
    EXPECT_EQ(egg->parent(), plate("Noodle bowl 1")->parentOfItems);
    EXPECT_EQ(egg->localPosition(), Vec2());
    EXPECT_TRUE(cup->isFree);
}

TEST_F(Stall, AChickenWaitsInItsSteamerForTheDishAndOnTheDishForNoodles) {
    setSaved(upgradeTable5ChickenOven, 1);
    open();
    const auto board = player.object("Table5 Chicken");
    // Card 1 gives two working steamers, so the third tap must not put a chicken anywhere.
    for (int taps = 0; taps < 3; ++taps)
        player.tap(board);
    EXPECT_FALSE(inSteamer(3));
    const auto first = inSteamer(1);
    const auto second = inSteamer(2);
    player.tap(first);
    EXPECT_EQ(inSteamer(1), first) << "it is still raw";

    player.wait(30);
    player.tap(first);
    // The dish holds one chicken and the first has claimed it, so this one stays in its steamer
    // although it is done.
    player.tap(second);
    player.wait(1);
    EXPECT_FALSE(inSteamer(1));
    EXPECT_EQ(inSteamer(2), second);
    // There are no noodles yet, so the first chicken must stay on the dish.
    player.tap(first);
    EXPECT_EQ(inHolder("Chicken holder"), first);

    cook("Table5 Noodles", "Noodle pot 1");
    player.tap(first);
    EXPECT_EQ(plate("Noodle bowl 1")->idOfProduct, "T5_B4");
    EXPECT_EQ(plate("Noodle bowl 1")->priceOfServingItem, 11);
    // The first chicken has left the dish, so the second can now move there.
    player.tap(second);
    EXPECT_FALSE(inSteamer(2));
}

TEST_F(Stall, ThePowerUpsReachEveryDevice) {
    startShift(5, 20, {{"T5_B6", "T5_D1"}});
    for (const int number : {PowerUp::noBurning, PowerUp::instantCooking, PowerUp::doubleCoins, PowerUp::autoServe})
        table()->activePowerUp(number);
    for (const char* name : {"Table5 Dango 1", "Table5 Noodles", "Table5 Egg Boiler", "Table5 Chicken"})
        player.tap(name);
    // Enough only because cooking is instant; an ordinary chicken gets 30 seconds in these tests.
    player.wait(0.3f);
    player.tap(inSteamer(1));
    player.wait(0.5f);
    player.tap(onStove("Noodle pot 1"));
    player.tap(inHolder("Egg holder 1"));
    player.tap(inHolder("Chicken holder"));
    player.wait(6);
    // The parts of the two orders come to 22, which double coins turn into 44.
    EXPECT_EQ(table()->currentCoins, 2 * (6 + 5 + 5 + 6));
    // This dango is not tapped again and has been in the fryer for several seconds, so it shows
    // that nothing burns.
    EXPECT_TRUE(onStove("Dango fryer 1")->isCooked);
}

TEST_F(Stall, ABatchOfEggsMovesTheTutorialOnByOneStep) {
    setSaved(upgradeTable5EggBoiler, 2);
    startShift(5, 6, {{"T5_B2"}});
    cook("Table5 Noodles", "Noodle pot 1");
    player.tap("Table5 Egg Boiler");
    player.wait(7);
    // The boiler gives several eggs at once. If each counted as a step, the pointer would already
    // have moved past the first holder.
    EXPECT_EQ(Tutorial::instance->pointedAt, player.object("Egg holder 1"));
}

// With nothing burning and cooking done at once, fresh noodles wait in the pot with no bowl to go to. Throwing away the
// bowl of plain noodles to make room would only start the same noodles again, for ever: the wrong bowl must go.
TEST_F(Stall, TheAutomaticPlayerThrowsAwayTheWrongBowlAndNotTheOneThatWaitsForItsEgg) {
    setSaved(upgradeTable5ChickenOven, 1);
    setSaved(unlockTable5NoodlePlates, 1);
    startShift(5, 20, {{"T5_B2"}, {"T5_B5"}, {"T5_B2"}});
    cook("Table5 Noodles", "Noodle pot 1");
    // Must come before the second noodles, so that bowl 1 is the only one that can take the
    // chicken.
    steamAChicken();
    cook("Table5 Noodles", "Noodle pot 1");
    player.tap("Table5 Egg Boiler");
    player.wait(8);
    // Bowl 1 matches none of the three orders, while bowl 2 needs only an egg to become T5_B2.
    ASSERT_EQ(plate("Noodle bowl 1")->idOfProduct, "T5_B4");
    ASSERT_EQ(plate("Noodle bowl 2")->idOfProduct, "T5_B1");
    for (const int number : {PowerUp::happyCustomers, PowerUp::noBurning, PowerUp::instantCooking})
        table()->activePowerUp(number);

    // From here on this name hides the fixture's cook helper, so noodles have to be cooked above
    // this line.
    const auto cook = cookFor(table());
    const auto next = [&] { return cook->nextTap(); };
    EXPECT_GT(playShift(player, next, 60).coins, 0);
}

} // namespace
} // namespace marvoni
