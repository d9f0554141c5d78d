/*
 * Plays shifts of restaurant 13 and checks the order in which a snail plate accepts its parts,
 * which items a level shows, how auto-serve treats waiting food, and which pictures the upgrades
 * choose. Saved levels and unlocks are set before startShift, and food is then made by tapping a
 * source and waiting for its holder to fill. The later steps tap the food itself, so they depend
 * on the reference that came out of the holder.
 */
#include "KitchenTest.h"
#include "catalogue/ProductsGame.h"
#include "engine/widgets/Image.h"
#include "shift/kitchen/PouringJug.h"

namespace marvoni {
namespace {

class Bistro : public KitchenTest {
protected:
    // The values count up from 0 and go into unlockItems as they are, so a name inserted in the
    // middle would shift those after it.
    enum Unlock { rawPie, blueberries, butter, mash };

    // Taps the source and waits until something lies in the holder. The check is an EXPECT because
    // an ASSERT cannot be used in a function that returns a value, so after a failed wait the
    // caller still goes on with whatever the holder gives. A holder that is already full ends the
    // wait at once with the old food.
    Ref<Food> make(const std::string& rawItem, const std::string& holder) {
        player.tap(rawItem);
        EXPECT_TRUE(player.waitUntil([&] { return static_cast<bool>(inHolder(holder)); }));
        return inHolder(holder);
    }
};

TEST_F(Bistro, APlateTakesShellsThenMarrowThenSauce) {
    unlockItems = {butter};
    startShift(13, 330, {{"T13_A2"}});
    // One tap on the crate yields both marrow and shells. Tapping the raw marrow sends it to the
    // stove, which empties its holder.
    player.tap(make("Snail crate", "Marrow holder 1"));
    EXPECT_FALSE(inHolder("Marrow holder 1"));
    ASSERT_TRUE(player.waitUntil([&] { return onStove("Marrow stove 1")->isCooked; }));
    player.tap(onStove("Marrow stove 1"));
    ASSERT_TRUE(onStove("Marrow stove 1")) << "there are no shells to put it in";

    player.tap(inHolder("Shell holder 1"));
    // The sauce is tapped too early on purpose: with shells but no marrow, the plate refuses it
    // and still lists the shells alone.
    player.tap("Table13 Butter Sauce");
    EXPECT_EQ(plate("Snail plate 1")->orderNames, Keys{table13Shel_Cover});
    player.tap(onStove("Marrow stove 1"));
    player.tap("Table13 Butter Sauce");
    EXPECT_EQ(plate("Snail plate 1")->idOfProduct, "T13_A2");
    EXPECT_EQ(plate("Snail plate 1")->price(), 8 + 8 + 6);
}

TEST_F(Bistro, AReplayedEarlyLevelHasNeitherTheOvenNorWhatFeedsIt) {
    unlockItems = {rawPie, blueberries};
    // Both items are in the unlock list, yet the level decides: 322 shows neither, 325 shows the
    // raw pie alone, and 327 shows both.
    for (const int level : {322, 325, 327}) {
        startShift(13, level, {{"T13_D1"}});
        EXPECT_EQ(player.object("Table13 Raw Pie")->isShown(), level > 322) << level;
        EXPECT_EQ(player.object("Table13 Blueberries")->isShown(), level > 325) << level;
    }
}

TEST_F(Bistro, AutoServeOffersAGlassThatFilledBeforeItWasOrdered) {
    setSaved(TIMER_OF_TABLE_13_JUICER.key, 1);
    startShift(13, 330, {{"T13_A1"}, {"T13_A1"}, {"T13_A1"}, {"T13_D1"}});
    table()->autoServePowerUpisActive();
    const auto glass = the<Glass>("Juice holder 1");
    // The first three customers want no juice, so the glass is full before anyone has ordered it.
    // Filling cannot be what triggers the serving; the fourth customer's arrival has to.
    awaitCustomers(3);
    ASSERT_TRUE(glass->isFilled);
    EXPECT_TRUE(player.waitUntil([&] { return glass->isSentToCustomer; }));
}

TEST_F(Bistro, UnderAutoServeAnUnwantedPieCanBeBinnedButATartCannot) {
    unlockItems = {rawPie, blueberries};
    startShift(13, 330, {{"T13_A1"}});
    const Ref<Food> pie = make("Table13 Raw Pie", "Pie holder 1");
    const Ref<Food> tart = make("Table13 Blueberries", "Tart holder 1");
    player.tap(tart);
    player.tap(tart);
    table()->autoServePowerUpisActive();
    // Gives auto-serve time to look at the pie. Nobody ordered it, so it must still be there for
    // the two taps below.
    player.wait(2);
    ASSERT_TRUE(pie);

    player.tap(pie);
    player.tap(pie);
    player.wait(1);
    // The reference turns empty once the pie is destroyed, and its holder is free again.
    EXPECT_FALSE(pie);
    EXPECT_TRUE(the<ReadyToServeItemHolder>("Pie holder 1")->isFree);
    EXPECT_EQ(inHolder("Tart holder 1"), tart);
}

// A finer crate sends fresher marrow and pearlier shells, and its marrow is served glazed; a finer pie oven dresses the
// cream. The order icons follow the same choices as the plate.
TEST_F(Bistro, AFinerCrateAndOvenDressTheMarrowShellsAndCream) {
    struct Case {
        int crate, marrow, shells, oven, cream;
        std::string marrowRaw, marrowOnPlate, shellsRaw, creamOnPie;
    };
    // A crate at level 0 adds no part to the name, so the first row reads "marrow.svg+fine". In
    // the second, crate 1 and marrow 2 give "marrow.svg+fresh+finest".
    const Case cases[] = {
        {0, 1, 2, 0, 1, "marrow_source.svg+raw", "marrow.svg+fine", "shells_source.svg+finest", "cream.svg+fine"},
        {1, 2, 0, 2, 0, "marrow_source.svg+raw+fresh", "marrow.svg+fresh+finest", "shells_source.svg+fresh+plain",
         "cream.svg+truffled+plain"},
        {2, 0, 1, 1, 2, "marrow_source.svg+raw+prime", "marrow.svg+prime+plain", "shells_source.svg+prime+fine",
         "cream.svg+drizzled+finest"},
    };
    // Plate and icon pictures may differ in whether a level 0 part is spelled out, so both names
    // lose each "+plain", which is six characters long, before they are compared.
    const auto withoutPlain = [](std::string name) {
        for (auto at = name.find("+plain"); at != std::string::npos; at = name.find("+plain"))
            name.erase(at, 6);
        return name;
    };
    for (const Case& each : cases) {
        setSaved(upgradeTable13Shelve_Cover_Maker, each.crate);
        setSaved(UpgradeTable13Shelve, each.marrow);
        setSaved(UpgradeTable13Cover, each.shells);
        setSaved(upgradeTable13CupCakeOven, each.oven);
        setSaved(upgradeTable13Cream, each.cream);
        startShift(13, 330, {{"T13_A1"}});
        EXPECT_EQ(drawingOf(make("Snail crate", "Marrow holder 1")->image()->picture), each.marrowRaw);
        // No second wait is needed, because the shells come from the same tap as the marrow.
        EXPECT_EQ(drawingOf(inHolder("Shell holder 1")->image()->picture), each.shellsRaw);
        const auto onPlate = drawingOf(the<Item>("Snail crate/Marrow")->itemInPlateImage);
        EXPECT_EQ(onPlate, each.marrowOnPlate);
        EXPECT_EQ(withoutPlain(drawingOf(catalogue().getSprite(table13Shelve, 12))), withoutPlain(onPlate));
        const auto onPie = drawingOf(the<Item>("Table13 Cream")->itemInPlateImage);
        EXPECT_EQ(onPie, each.creamOnPie);
        EXPECT_EQ(withoutPlain(drawingOf(catalogue().getSprite(table13Cream, 12))), withoutPlain(onPie));
    }
}

} // namespace
} // namespace marvoni
