// What is the street bazaar's own: golgappa, the soup pot and cones.
#include "KitchenTest.h"

namespace marvoni {
namespace {

// Taps on fillings, the pot, the freezer and the juicer are followed until the food stands on a
// plate or is served, with waits chosen to look in just before and just after something lands.
// Most checks concern a tap that must have no effect, because a plate, a stove or a base is not
// available. Saved unlocks and timers are written before startShift.
class Bazaar : public KitchenTest {
protected:
    Bazaar() { unlockItems = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}; }

    void add(const Keys& ingredients) {
        for (const auto& name : ingredients)
            player.tap("Table8 " + name);
    }
};

TEST_F(Bazaar, AFillingMakesOneGolgappaAtATimeAndIsPaidWithItsShell) {
    setSaved(Unlocktable8GolGappyPlates, 1);
    startShift(8, 230, {{"T8_B1"}});
    add({"Chocolate Filling", "Chocolate Filling"});
    player.wait(1);
    // After one second the shell is still on its way. Half a second later it has landed, as the
    // toppings below need it, and the second plate is still empty, so the second tap started
    // nothing.
    EXPECT_FALSE(plate("Golgappa plate 1")->isMainItemPlaced);
    player.wait(0.5f);
    EXPECT_FALSE(plate("Golgappa plate 2")->isMainItemPlaced);

    add({"Pomegranate", "Mango Scoop", "Vanilla Scoop"});
    EXPECT_EQ(plate("Golgappa plate 1")->idOfProduct, "T8_D28");
    EXPECT_EQ(plate("Golgappa plate 1")->price(), 10 + 8 + 7 + 6);
}

TEST_F(Bazaar, OfTwoFillingsThatRaceForTheLastPlateTheFirstWins) {
    startShift(8, 230, {{"T8_B1"}});
    add({"Pista Filling", "Strawberry Filling"});
    player.wait(2);
    // Only one plate is in play and both fillings are tapped before either arrives. The pista one
    // was tapped first and gets the plate, and the strawberry one is dropped.
    EXPECT_EQ(plate("Golgappa plate 1")->idOfProduct, "T8_D2");
    add({"Chocolate Filling"});
    EXPECT_EQ(player.find("Table8_GolGappy").size(), 2u) << "the tray and the plated one; no shell is fetched in vain";
}

TEST_F(Bazaar, ThePotIsAwayOnlyWhileItsSoupIsOnTheStove) {
    startShift(8, 230, {{"T8_D1"}});
    const auto pot = player.object("Table8 Soup Pot");
    const auto stove = the<Stove>("Soup stove");
    // The stove is marked as taken by hand, so that the tap finds none free, and must be released
    // again before anything can be cooked.
    stove->isFree = false;
    player.tap(pot);
    ASSERT_TRUE(pot->isShown()) << "no stove took it";
    stove->isFree = true;

    cook("Table8 Soup Pot", "Soup stove");
    add({"Egg"});
    EXPECT_EQ(plate("Soup plate 1")->idOfProduct, "T8_B2");
    ASSERT_TRUE(pot->isShown());

    cook("Table8 Soup Pot", "Soup stove");
    EXPECT_FALSE(pot->isShown()) << "the only plate is taken, so this potful waits and burns";
    ASSERT_TRUE(player.waitUntil([&] { return onStove("Soup stove")->isBurnt; }));
    // Tapping the burnt soup clears it away, which brings the pot back and frees the stove
    // together.
    player.tap(onStove("Soup stove"));
    EXPECT_TRUE(pot->isShown());
    EXPECT_TRUE(stove->isFree);
}

TEST_F(Bazaar, AConeTakesItsScoopBeforeItsToppings) {
    startShift(8, 230, {{"T8_B1"}});
    add({"Freezer", "Cone"});
    player.wait(6);
    const Ref<Food> scoop = inHolder("Scoop holder 1");
    player.tap(scoop);
    // Six seconds are enough for the scoop but not for the cone, so the tap must leave the same
    // scoop in its holder.
    ASSERT_EQ(inHolder("Scoop holder 1"), scoop) << "the cone is still baking";

    player.wait(2);
    add({"Berries"});
    // The cone is ready by now, but berries tapped before the scoop are not recorded. They have to
    // be tapped again afterwards and are paid once: 10 + 8 + 7 + 7 = 32.
    EXPECT_EQ(plate("Cone stand 1")->orderNames, Keys{table8Cone});
    player.tap(scoop);
    add({"Berries", "Cone Sprinkles"});
    EXPECT_EQ(plate("Cone stand 1")->idOfProduct, "T8_A4");
    EXPECT_EQ(plate("Cone stand 1")->price(), 10 + 8 + 7 + 7);
}

TEST_F(Bazaar, AJuicerThatNeedsNoTimeServesEachGlassOnce) {
    setSaved(TIMER_OF_TABLE_8_JUICE_MACHINE.key, 0);
    startShift(8, 230, {{"T8_C1", "T8_C1"}});
    const Ref<Food> juice = inHolder("Juice holder 1");
    player.tap(juice);
    // The position is read after the first tap, so this tap goes to wherever the served glass is
    // by then. The second juice order must stay open, although a new glass is ready at once.
    player.tap(juice->position());
    player.wait(2);
    EXPECT_EQ(player.find<Customer>().front()->orderID, (Keys{"Order Served", "T8_C1"}));
    EXPECT_TRUE(inHolder("Juice holder 1"));
}

} // namespace
} // namespace marvoni
