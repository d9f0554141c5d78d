/*
 * Plays shifts of restaurant 12 by tapping named objects, then checks the plates, holders,
 * machines, sounds and pictures that result. A test sets its saved upgrade levels and its unlock
 * list before it calls startShift, and taps and waits after that. Some waits poll a condition and
 * others let a fixed number of seconds pass. Product ids, prices and picture names are expected as
 * literals, so a change to the menu or the artwork shows up here.
 */
#include "KitchenTest.h"
#include "catalogue/ProductsGame.h"
#include "engine/widgets/Image.h"
#include "shift/kitchen/Maker.h"
#include "shift/kitchen/StoveManager.h"
#include "tutorial/Tutorial.h"

#include <numeric>

namespace marvoni {
namespace {

class Bakery : public KitchenTest {
protected:
    // These are the numbers that go into unlockItems. They skip 4, 7, 8 and 11, so an enumerator
    // added here needs its own explicit value.
    enum Unlock {
        bread = 0,
        brownies = 1,
        fries = 2,
        chocolate = 3,
        cherry = 5,
        toaster = 6,
        freezer = 9,
        steak = 10,
        wafer = 12
    };

    /// What lies on the plate, from the back to the front.
    Keys layers(const std::string& name) {
        // The order of the children is the drawing order, so walking them gives the layers from
        // back to front. A child of none of the four types is passed over without a trace, so an
        // equal list does not prove that nothing else lies on the plate.
        Keys layers;
        for (const auto& item : plate(name)->parentOfItems->children())
            for (const char* type : {"Table12_Browny", "Table12_Cherry", "Table12_Waffer", "Table12_BrownyIceCream"})
                if (item->get<Food>()->isAnyOf({type}))
                    layers.emplace_back(type);
        return layers;
    }

    Ref<ReadyToServeItemHolder> toastHolder() { return the<ReadyToServeItemHolder>("Toast holder 1"); }
};

TEST_F(Bakery, ToastWaitsInItsHolderUntilAnEggNeedsIt) {
    unlockItems = {fries, toaster, steak};
    startShift(12, 310, {{"T12_A8"}});
    player.tap("Table12 Toaster");
    ASSERT_TRUE(player.waitUntil([&] { return static_cast<bool>(inHolder("Toast holder 1")); }));
    // No egg is on a plate yet, so this tap has to leave the toast where it is. The same tap after
    // the egg is cooked moves it and frees the holder.
    player.tap(inHolder("Toast holder 1"));
    ASSERT_FALSE(toastHolder()->isFree);

    cook("Table12 Egg", "Egg stove 1");
    player.tap("Table12 Steak");
    player.tap(inHolder("Toast holder 1"));
    player.tap("Table12 Fries");
    player.tap("Table12 Fries");
    EXPECT_TRUE(toastHolder()->isFree);
    EXPECT_EQ(plate("Egg plate 1")->idOfProduct, "T12_A8");
    // Four prices stand for four parts, 45 in all. The second tap on the fries adds neither a
    // layer nor money.
    EXPECT_EQ(plate("Egg plate 1")->price(), 14 + 9 + 12 + 10);
}

TEST_F(Bakery, ToastCaughtOnItsWayToTheHolderStaysOnThePlate) {
    unlockItems = {toaster};
    startShift(12, 310, {{"T12_A3"}});
    cook("Table12 Egg", "Egg stove 1");
    player.tap("Table12 Toaster");
    // The holder stops being free while the toast is still flying towards it, and its occupant
    // already names that toast. Waiting for the toast to arrive would miss the moment that this
    // test is about.
    ASSERT_TRUE(player.waitUntil([&] { return !toastHolder()->isFree; }));
    const Ref<Food> toast = toastHolder()->occupant;
    player.tap(toast);
    // The second lets the interrupted flight run out. If its end still moved the toast, the toast
    // would leave the plate or lie off its centre.
    player.wait(1);

    EXPECT_EQ(toast->parent(), plate("Egg plate 1")->parentOfItems);
    EXPECT_EQ(toast->localPosition(), Vec2{});
    EXPECT_TRUE(toastHolder()->isFree);
}

TEST_F(Bakery, ABatchFillsTheFreePlatesAndMovesTheTutorialOnOneStep) {
    setSaved(UpgradeTable12CakeOven, 2);
    setSaved(unlockTable12CakePlates, 1);
    unlockItems = {chocolate};
    startShift(12, 291, {{"T12_B2"}});
    player.tap("Raw cake 1");
    player.wait(9);

    EXPECT_EQ(plate("Cake plate 1")->idOfProduct, "T12_B1");
    EXPECT_EQ(plate("Cake plate 2")->idOfProduct, "T12_B1");
    EXPECT_FALSE(plate("Cake plate 3")->isMainItemPlaced);
    // Two plates were filled by one batch. Had each plate moved the tutorial on, the pointer would
    // already be past the chocolate.
    EXPECT_EQ(Tutorial::instance->pointedAt, player.object("Table12 Chocolate"));
}

TEST_F(Bakery, TheFirstTapOnTheBrownyOvenFurnaceOrFreezerPutsTheHintAwayEvenIfItCannotStart) {
    unlockItems.resize(13);
    // Fills the list with 0 to 12, which unlocks everything up to the wafer, including the numbers
    // that Unlock has no name for.
    std::iota(unlockItems.begin(), unlockItems.end(), 0);
    startShift(12, 320, {{"T12_C1"}});
    for (const char* name : {"Table12 Browny Oven", "Furnace", "Table12 Freezer"}) {
        SCOPED_TRACE(name);
        const auto machine = the<Maker>(name);
        // A locked machine cannot start, so the hint must go because of the tap itself and not
        // because work began.
        machine->isLocked = true;
        Tutorial::typeWordOnDialogueOfCharacter("Tap here", 0);
        player.tap(name);
        EXPECT_FALSE(Tutorial::isShowingHint());
        EXPECT_FALSE(machine->isWorking);

        // A second hint is raised for the same machine. It stays although the machine now starts,
        // which shows that the first tap was used up even though it failed.
        Tutorial::typeWordOnDialogueOfCharacter("Tap here", 0);
        machine->isLocked = false;
        player.tap(name);
        EXPECT_TRUE(Tutorial::isShowingHint()) << "only the first tap";
        EXPECT_TRUE(machine->isWorking);
    }
}

TEST_F(Bakery, OvensStartWithoutATapSoundAndInstantEggsOnlySizzle) {
    startShift(12, 310, {{"T12_A1"}});
    EXPECT_EQ(heardOnTapping("Table12 Cake Oven"), (Keys{"oven.ogg", "oven_door_close.ogg"}));
    EXPECT_EQ(heardOnTapping("Raw cake 1"), Keys{"item_tap.ogg"}) << "the oven is busy";

    table()->stoveManager->activeInstantCooking();
    EXPECT_EQ(heardOnTapping("Table12 Egg"), (Keys{"grilling.ogg", "item_tap.ogg"}));
}

TEST_F(Bakery, AWaferAfterTheIceCreamLiesInFrontUntilTheNextTopping) {
    unlockItems = {brownies, cherry, freezer, wafer};
    startShift(12, 310, {{"T12_C8"}});
    player.tap("Table12 Browny Oven");
    player.tap("Table12 Freezer");
    // The oven and the freezer run side by side and may finish in either order. Both must be done,
    // since the scoop needs a brownie to lie on.
    ASSERT_TRUE(
        player.waitUntil([&] { return plate("Brownie plate 1")->isMainItemPlaced && inHolder("Scoop holder 1"); }));
    player.tap(inHolder("Scoop holder 1"));
    player.tap("Table12 Waffer");
    EXPECT_EQ(layers("Brownie plate 1"), (Keys{"Table12_Browny", "Table12_BrownyIceCream", "Table12_Waffer"}));

    // Another topping sorts the layers again: the cherry goes in right above the brownie, and the
    // wafer, until now in front, falls back behind the ice cream.
    player.tap("Table12 Cherry");
    EXPECT_EQ(layers("Brownie plate 1"),
              (Keys{"Table12_Browny", "Table12_Cherry", "Table12_Waffer", "Table12_BrownyIceCream"}));
    EXPECT_EQ(plate("Brownie plate 1")->idOfProduct, "T12_C8");
}

TEST_F(Bakery, TheFurnaceShowsItsLastBakeWhileTheOvensShutTheirsAway) {
    unlockItems = {bread};
    startShift(12, 310, {{"T12_D1"}});
    const auto bread = the<Image>("Furnace/Table12 Pan de Muerto");
    const auto baked = the<Image>("Furnace/Table12 Pan de Muerto/Baked");
    const auto furnace = the<Maker>("Furnace");
    for (int bake = 1; bake <= 2; ++bake) {
        player.tap("Furnace");
        ASSERT_TRUE(furnace->isWorking);
        // The first bake starts with the baked picture invisible. The second starts with it at
        // full strength, because the furnace still shows the bake before.
        EXPECT_NEAR(baked->alpha(), bake == 1 ? 0 : 1, 0.05) << "bake " << bake;
        ASSERT_TRUE(player.waitUntil([&] { return !furnace->isWorking; }));
        // The raw bread is faded out and not hidden, so it still counts as shown at alpha 0 while
        // the baked picture covers it at alpha 1.
        EXPECT_TRUE(bread->isShown());
        EXPECT_FLOAT_EQ(bread->alpha(), 0);
        EXPECT_FLOAT_EQ(baked->alpha(), 1);
    }

    const auto oven = the<Maker>("Table12 Cake Oven");
    player.tap("Table12 Cake Oven");
    ASSERT_TRUE(player.waitUntil([&] { return !oven->isWorking; }));
    EXPECT_FALSE(player.object("Table12 Cake Oven/Baking")->isActive());
}

// Chocolate looks finer only on a cake from a once-upgraded oven. The cream's own level picks its finer set on the
// plate; its icon sets go by the furnace, and each of them dresses the cream by its own level, so the bubble shows the
// cream that the plate shows whatever the furnace.
TEST_F(Bakery, AddOnsLookFinerByTheOvenAndTheirIconsFollow) {
    // The four numbers are saved upgrade levels, and the strings are the pictures expected from
    // them.
    struct Case {
        int oven, chocolate, furnace, cream;
        std::string chocolateOnCake, chocolateIcon, creamOnBread, creamIcon;
    };
    // In the third row the oven is at level 2, so the chocolate on the cake has no oven part and
    // reads "+finest", while its icon spells the same thing "+plain+finest". With the oven at
    // level 1, as in the second row, both read "+curled+finest".
    const Case cases[] = {
        {0, 0, 0, 0, "chocolate.svg+plain", "chocolate.svg+plain+plain", "cream.svg+plain", "cream.svg+plain"},
        {1, 2, 0, 1, "chocolate.svg+curled+finest", "chocolate.svg+curled+finest", "cream.svg+drizzled+fine",
         "cream.svg+drizzled+fine"},
        {2, 2, 1, 2, "chocolate.svg+finest", "chocolate.svg+plain+finest", "cream.svg+flowered+finest",
         "cream.svg+flowered+finest"},
        {1, 0, 2, 2, "chocolate.svg+curled+plain", "chocolate.svg+curled+plain", "cream.svg+flowered+finest",
         "cream.svg+flowered+finest"},
    };
    for (const Case& each : cases) {
        setSaved(UpgradeTable12CakeOven, each.oven);
        setSaved(UpgradeTable12Chocolate, each.chocolate);
        setSaved(unlockTable12PendermuertoBhatti, each.furnace);
        setSaved(upgradeTable12Cream, each.cream);
        // Each row needs a new shift after its levels are saved, as the pictures are compared in
        // the kitchen that this call sets up.
        startShift(12, 310, {{"T12_D1"}});
        EXPECT_EQ(drawingOf(the<Item>("Table12 Chocolate")->itemInPlateImage), each.chocolateOnCake) << each.oven;
        // The catalogue counts restaurants from zero, so 11 here goes with the 12 given to
        // startShift.
        EXPECT_EQ(drawingOf(catalogue().getSprite(table12Chocolate, 11)), each.chocolateIcon) << each.oven;
        EXPECT_EQ(drawingOf(the<Item>("Table12 Cream")->itemInPlateImage), each.creamOnBread) << each.cream;
        EXPECT_EQ(drawingOf(catalogue().getSprite(table12Cream, 11)), each.creamIcon) << each.furnace;
    }
}

} // namespace
} // namespace marvoni
