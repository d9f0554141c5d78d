#include "KitchenTest.h"
#include "shift/kitchen/Maker.h"
#include "shift/kitchen/StoveManager.h"
#include "tutorial/Tutorial.h"

#include <numeric>

namespace marvoni {
namespace {

class Bakery : public KitchenTest {
protected:
    enum Unlock { fries = 2, chocolate = 3, toaster = 6, steak = 10 };

    Ref<ReadyToServeItemHolder> toastHolder() { return the<ReadyToServeItemHolder>("Toast holder 1"); }

    /// The file names of the effects that a tap sets off at once.
    Keys heardOnTapping(const std::string& name) {
        player.audio.effects.clear();
        player.tap(name);
        Keys heard;
        for (const std::string& path : player.audio.effects)
            heard.push_back(path.substr(path.rfind('/') + 1));
        std::ranges::sort(heard);
        return heard;
    }
};

TEST_F(Bakery, ToastWaitsInItsHolderUntilAnEggNeedsIt) {
    unlockItems = {fries, toaster, steak};
    startShift(12, 310, {{"T12_A8"}});
    player.tap("Table12 Toaster");
    ASSERT_TRUE(player.waitUntil([&] { return static_cast<bool>(inHolder("Toast holder 1")); }));
    player.tap(inHolder("Toast holder 1"));
    ASSERT_FALSE(toastHolder()->isFree);

    cook("Table12 Egg", "Egg stove 1");
    player.tap("Table12 Steak");
    player.tap(inHolder("Toast holder 1"));
    player.tap("Table12 Fries");
    player.tap("Table12 Fries");
    EXPECT_TRUE(toastHolder()->isFree);
    EXPECT_EQ(plate("Egg plate 1")->idOfProduct, "T12_A8");
    EXPECT_EQ(plate("Egg plate 1")->price(), 14 + 9 + 12 + 10);
}

TEST_F(Bakery, ToastCaughtOnItsWayToTheHolderStaysOnThePlate) {
    unlockItems = {toaster};
    startShift(12, 310, {{"T12_A3"}});
    cook("Table12 Egg", "Egg stove 1");
    player.tap("Table12 Toaster");
    ASSERT_TRUE(player.waitUntil([&] { return !toastHolder()->isFree; }));
    const Ref<Food> toast = toastHolder()->occupant;
    player.tap(toast);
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
    EXPECT_EQ(Tutorial::instance->pointedAt, player.object("Table12 Chocolate"));
}

TEST_F(Bakery, TheFirstTapOnTheBrownyOvenFurnaceOrFreezerPutsTheHintAwayEvenIfItCannotStart) {
    unlockItems.resize(13);
    std::iota(unlockItems.begin(), unlockItems.end(), 0);
    startShift(12, 320, {{"T12_C1"}});
    for (const char* name : {"Table12 Browny Oven", "Furnace", "Table12 Freezer"}) {
        SCOPED_TRACE(name);
        const auto machine = the<Maker>(name);
        machine->isLocked = true;
        Tutorial::typeWordOnDialogueOfCharacter("Tap here", 0);
        player.tap(name);
        EXPECT_FALSE(Tutorial::isShowingHint());
        EXPECT_FALSE(machine->isWorking);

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

} // namespace
} // namespace marvoni
