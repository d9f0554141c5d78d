// What is the dessert parlour's own: bowls of three scoops, on the worktop and in the order bubbles, and its cakes.
#include "KitchenTest.h"
#include "catalogue/ProductsGame.h"
#include "engine/widgets/Image.h"
#include "playtest/AutoPlayer.h"
#include "playtest/cook/Cook.h"
#include "shift/kitchen/PouringJug.h"
#include "tutorial/Tutorial.h"

#include <map>

namespace marvoni {
namespace {

// Scripted taps prepare cones, cakes, wafers, milk and bowls at table 7, and the tests read the
// result back from the plates, the holders and the customers' order bubbles. Saved upgrades and
// unlocks are written before startShift, and ingredients are tapped in the order listed, which
// matters because the kitchen refuses some of them until their base is there. The last two tests
// hand an awkward state of the bowls to the automatic player and ask that it still earns
// something.
class Parlour : public KitchenTest {
protected:
    Parlour() { unlockItems = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}; }

    void add(const Keys& ingredients) {
        for (const auto& name : ingredients)
            player.tap("Table7 " + name);
    }

    /// What it earns within a minute from here.
    int coinsOfTheAutomaticPlayer() {
        // The callback holds the cook by reference and asks it for each next tap, so the cook has
        // to stay alive until playShift returns.
        const auto cook = cookFor(table());
        const auto next = [&] { return cook->nextTap(); };
        return playShift(player, next, 60).coins;
    }
};

TEST_F(Parlour, ABowlTakesThreeScoopsAndCountsEachFlavour) {
    startShift(7, 190, {{"T7_A1"}});
    const auto bowl = plate("Bowl 1");
    // These three taps are lost rather than remembered: none of them turns up in the bowl when the
    // first scoop arrives.
    add({"Wafer Stick", "Bowl Chocolate", "Candies"});
    EXPECT_TRUE(bowl->orderNames.empty()) << "everything waits for the first scoop";

    // Pista, mango and pista fill the bowl. The second mango is the fourth scoop and is refused,
    // and so is the second wafer stick.
    add({"Pista Scoop", "Wafer Stick", "Mango Scoop", "Pista Scoop", "Mango Scoop", "Bowl Chocolate", "Wafer Stick"});
    EXPECT_EQ(bowl->idOfProduct, "T7_D25");
    // Three scoops at 9 make 27, and one wafer stick and one chocolate at 7 each bring it to 41.
    // Had the refused scoop or the repeated wafer been charged, the sum would be higher.
    EXPECT_EQ(bowl->price(), 3 * 9 + 7 + 7);
    EXPECT_TRUE(plate("Bowl 2")->orderNames.empty()) << "the fourth scoop must not go into a locked bowl";

    add({"Bowl Berries", "Pineapple"});
    EXPECT_EQ(bowl->idOfProduct, "T7_D28");

    // The wafer lies lowest, then the scoops from left to right.
    const auto dish = bowl->parentOfItems;
    // The wafer was tapped after the first scoop and still is child 0, so the scoops are children
    // 1 to 3 whatever the order of the taps.
    EXPECT_LT(dish->child(1)->position().x, dish->child(2)->position().x);
    EXPECT_LT(dish->child(2)->position().x, dish->child(3)->position().x);
}

TEST_F(Parlour, ToppingsDoNotHangWhereAScoopIsStillMissing) {
    startShift(7, 190, {{"T7_A1"}});
    const auto bowl = plate("Bowl 1");
    add({"Mango Scoop", "Bowl Chocolate", "Candies"});
    // Both toppings are picked out while the bowl holds a single scoop and are kept from then on,
    // because scoops added later may change the indexes of the children.
    const auto chocolate = bowl->parentOfItems->child(1)->image();
    const auto candies = bowl->parentOfItems->child(2);
    // The chocolate's fill grows with the scoops beneath it: under a half with one, still short of
    // full with two, and exactly 1 with three. The candies are off their place only until the
    // second scoop is there.
    EXPECT_LT(chocolate->fillAmount, 0.5f);
    EXPECT_GT(candies->localPosition().y, 0);

    add({"Mango Scoop"});
    EXPECT_EQ(candies->localPosition(), Vec2{}) << "they sit on the second scoop";
    EXPECT_LT(chocolate->fillAmount, 1);
    add({"Mango Scoop"});
    EXPECT_EQ(chocolate->fillAmount, 1);
}

TEST_F(Parlour, NothingOfABowlOrderStaysInThatFiguresNextBubble) {
    std::vector<Keys> customers;
    // Bowls and cakes take turns, so that a figure that comes back may want a cake after a bowl,
    // the case in which leftovers of the bowl would show.
    for (int i = 0; i < 30; ++i)
        customers.push_back(i % 2 ? Keys{"T7_B8", "T7_C1"} : Keys{"T7_D120", "T7_C1"});
    startShift(7, 190, customers);

    std::map<const Customer*, bool> lastWantedBowl;
    int cakesAfterBowls = 0;
    for (int i = 0; i < 30; ++i) {
        // The search below dereferences its result unchecked, so somebody has to be waiting before
        // it runs.
        awaitCustomers(1);
        const auto all = player.find<Customer>();
        const auto customer = *std::ranges::find_if(all, [](const auto& each) { return each->isWaiting; });
        const bool wantsBowl = customer->orderID[0] == "T7_D120";
        const auto icons = customer->orders[0]->children();
        const auto isAside = [&](const auto& icon) { return icon->position() != icons[0]->position(); };
        // The first icon serves as the reference: a bowl has three icons away from it and a cake
        // none. An offset left over from an earlier bowl would therefore be counted in a cake's
        // bubble, as would an icon left visible in the count of 9 against 5.
        EXPECT_EQ(std::ranges::count_if(icons, isAside), wantsBowl ? 3 : 0);
        EXPECT_EQ(std::ranges::count_if(icons, [](const auto& icon) { return icon->isShown(); }), wantsBowl ? 9 : 5);
        // The exchange returns what this figure wanted last time and stores what it wants now; a
        // figure seen for the first time starts as false. A bowl followed by a cake gives true and
        // not false, which adds 1.
        cakesAfterBowls += std::exchange(lastWantedBowl[customer.get()], wantsBowl) && !wantsBowl;
        // Clearing the customer makes room for the next one and lets the same figure return with
        // another order.
        customer->resetCustomer();
    }
    // Without this, the test could pass although no figure ever came back for a cake after a bowl.
    EXPECT_GT(cakesAfterBowls, 0);
}

TEST_F(Parlour, AConeWaitsForACakeAndSpareCakesAreLost) {
    setSaved(upgradeTable7CakeMachine, 2);
    startShift(7, 190, {{"T7_A1"}});
    add({"Ice Cream Machine"});
    player.wait(9);
    const Ref<Food> cone = inHolder("Cone holder 1");
    player.tap(cone);
    // The very same cone must still be in its holder: with no cake on the plate, the tap may
    // neither move it nor use it up.
    ASSERT_EQ(inHolder("Cone holder 1"), cone);

    add({"Cake Machine"});
    player.wait(9);
    EXPECT_EQ(player.find("Table7_Cake").size(), 2u) << "the one in the machine, and one for the only plate";
    player.tap(cone);
    add({"Cake Chocolate"});
    EXPECT_EQ(plate("Cake plate 1")->idOfProduct, "T7_B6");
    // The glaze is tapped after the cone has been set down, yet the cone stays the last child, so
    // the glaze is inserted beneath it and not appended.
    EXPECT_EQ(plate("Cake plate 1")->parentOfItems->lastChild(), cone->object()) << "the glaze goes under the cone";
    EXPECT_FALSE(inHolder("Cone holder 1"));
}

TEST_F(Parlour, AToppingAndItsIconDressUpForTheWaferOrCakeBeneath) {
    struct Case {
        int dish;
        int topping;
        std::string onPlate;
        std::string inBubble;
    };
    // Each of the three dish levels and each of the three topping levels occurs once. The plate
    // and the bubble differ in the first case alone: a dish of level 0 adds nothing to the picture
    // on the plate but "+plain" to the one in the bubble.
    const Case cases[] = {{0, 1, "+fine", "+plain+fine"},
                          {1, 2, "+creamed+finest", "+creamed+finest"},
                          {2, 0, "+gilded+plain", "+gilded+plain"}};
    for (const auto& [dish, topping, onPlate, inBubble] : cases) {
        setSaved(upgradeTable7Wafers, dish);
        setSaved(upgradeTable7FlowerChoco, topping);
        setSaved(upgradeTable7Cake, dish);
        setSaved(upgradeTable7CakeFruit, topping);
        startShift(7, 190, {{"T7_A2"}});
        cook("Table7 Wafer", "Wafer oven 1");
        add({"Chocolate Flower"});
        const auto wafer = plate("Wafer plate 1");
        ASSERT_EQ(wafer->idOfProduct, "T7_A2");
        const Picture flower = wafer->parentOfItems->child(1)->image()->picture;
        EXPECT_TRUE(flower.name().ends_with("wafer_flower.svg" + onPlate)) << flower.name();
        EXPECT_TRUE(catalogue().getSprite(table7FlowerChoco, 6).name().ends_with("wafer_flower.svg" + inBubble));

        // No cake is baked here; the picture is read from the berries themselves, which already
        // hold the one meant for the plate.
        const Picture berries = the<Item>("Table7 Cake Berries")->itemInPlateImage;
        EXPECT_TRUE(berries.name().ends_with("cake_berries.svg" + onPlate)) << berries.name();
        EXPECT_TRUE(catalogue().getSprite(table7CakeFruit, 6).name().ends_with("cake_berries.svg" + inBubble));
    }
}

TEST_F(Parlour, EachFinerWaferOrCakeShowsOnItsToppingsInTheOrderBubble) {
    startShift(7, 190, {{"T7_A2"}});
    // Three levels of its own for each level of the dish: a finer dish changes the topping at every level of its own.
    expectEachFinerIconToShow({"table7FlowerChocolateSprite", "table7BananaSprite", "table7ChocolateWaferSprite",
                               "table7IceCreamCakeSprite", "table7FruitCakeSprite", "table7ChocolateCakeSprite"},
                              9, 3);
}

TEST_F(Parlour, AGlassOfMilkIsServedOnceAndFilledAgain) {
    startShift(7, 190, {{"T7_C1", "T7_C1"}});
    const auto glass = the<Glass>("Milk holder 1");
    ASSERT_TRUE(player.waitUntil([&] { return glass->isFilled; }));
    player.tap(glass);
    // The second tap goes to a point on the screen instead of the glass. The customer wants two
    // milks, so a glass that could be served twice would show as two served orders.
    player.tap(glass->position());
    player.wait(2);
    EXPECT_EQ(player.find<Customer>().front()->orderID, (Keys{"Order Served", "T7_C1"}));
    EXPECT_FALSE(glass->isFilled);
    EXPECT_TRUE(player.waitUntil([&] { return glass->isFilled; }, 8));
}

// A scoop goes to the first bowl with room, so a bowl begun behind an empty one gets no more until the front one is
// full.
TEST_F(Parlour, TheAutomaticPlayerFinishesABowlBegunBehindAnEmptyOne) {
    setSaved(unlockTable7IceCreamPlate, 2);
    startShift(7, 190, {{"T7_D13"}});
    // Three mango scoops fill the front bowl, and the other two scoops go into the one behind.
    add({"Mango Scoop", "Mango Scoop", "Mango Scoop", "Pista Scoop", "Mango Scoop"});
    const auto front = plate("Bowl 1");
    player.tap(front);
    player.tap(front->position());
    ASSERT_TRUE(player.waitUntil([&] { return front->orderNames.empty(); }));
    // This counts the entries of orderNames and not the scoops, of which that bowl has had only
    // two.
    ASSERT_EQ(plate("Bowl 2")->orderNames.size(), 3u);

    EXPECT_GT(coinsOfTheAutomaticPlayer(), 0);
}

// While the hints lead through the first bowl, the bowl takes taps only once they reach it.
TEST_F(Parlour, TheAutomaticPlayerGetsAWrongBowlOutOfTheWayWhenTheHandIsGone) {
    startShift(7, 162, {{"T7_D13"}});
    player.wait(3);
    add({"Mango Scoop", "Mango Scoop", "Mango Scoop"});
    Tutorial::offTutorial(); // as taking a power-up does
    // Even with the hints gone the bowl still refuses taps, which is the state the automatic
    // player has to cope with.
    ASSERT_FALSE(Player::canTap(player.object("Bowl 1")));

    EXPECT_GT(coinsOfTheAutomaticPlayer(), 0);
}

} // namespace
} // namespace marvoni
