/*
 * Registers the Table13 kitchen, with one helper for each of its four dishes. They reach the guest
 * by different routes: the snails are grilled and put together on a plate, the savoury pie takes
 * its toppings on itself, the tart goes from oven to holder, and the juice is poured from a jug.
 * registerTable13 registers the shared add-on group first, runs the helpers over one KitchenRows,
 * then adds the order icons and the cards. Names and keys repeated between rows are what connects
 * them, so they have to match exactly.
 */
#include "restaurants/table13/Table13.h"

#include "shift/kitchen/KitchenRows.h"
#include "shift/kitchen/PouringJug.h"
#include "shift/kitchen/ToppedProduct.h"

namespace marvoni {

namespace {

// clang-format off
void addSnails(KitchenRows& rows) {
    // These levels are the shownLevel values of the cards for the snails, mustard, salad and
    // shimla: 321, 329, 335 and 341. Moving a card means moving its tutorial step too.
    const Hints hints{{321, "T13_A1"}, {329, "T13_A2"}, {335, "T13_A3"}, {341, "T13_A4"}};
    rows.cookingItem({.name = "Table13_Shelve", .upgradeKey = UpgradeTable13Shelve, .price = PRICE_OF_TABLE_13_SHELVE, .ingredient = table13Shelve, .dishKey = upgradeTable13Shelve_Cover_Maker});
    rows.group("Table13_Shelve_AdOn", "Table13_Adons");
    rows.addOn({.name = "Table13_Cover", .parent = "Table13_Shelve_AdOn", .upgradeKey = UpgradeTable13Cover, .price = PRICE_OF_TABLE_13_COVER, .ingredient = table13Shel_Cover, .dishKey = upgradeTable13Shelve_Cover_Maker});
    rows.addOn({.name = "Table13_Musturd", .parent = "Table13_Shelve_AdOn", .upgradeKey = UpgradeTable13Musturd, .price = PRICE_OF_TABLE_13_MUSTURD, .ingredient = table13Musturd, .unlockDisplay = true});
    rows.addOn({.name = "Table13_Salad", .parent = "Table13_Shelve_AdOn", .upgradeKey = UpgradeTable13Salad, .price = PRICE_OF_TABLE_13_SALAD, .ingredient = table13Salad, .unlockDisplay = true});
    rows.addOn({.name = "Table13_Shimla", .parent = "Table13_Shelve_AdOn", .upgradeKey = UpgradeTable13Shimla, .price = PRICE_OF_TABLE_13_SHIMLA, .ingredient = table13Shimla, .unlockDisplay = true});

    // One machine supplies both the meat and the shells, and each has a holder of its own. The
    // hints are given here, on the stove and on the plate, since the meat lands in all three
    // places on its way.
    rows.maker({.name = "Table13_ShelveAndCoverMaker", .upgradeKey = upgradeTable13Shelve_Cover_Maker, .time = TIMER_OF_TABLE_13_SHELVE_COVER_MAKER,
                .workSound = &SoundManager::refigratorSound, .deliveryDelay = 0.1f, .hints = hints, .isSilentOnTap = true});
    // upgradeKey follows the machine that fills the holder, while lookKey follows the food lying
    // in it, so the two can be at different levels.
    rows.holder({.name = "Table13_ShelveHolder", .takes = {"Table13_Shelve"}, .upgradeKey = upgradeTable13Shelve_Cover_Maker, .lookKey = UpgradeTable13Shelve});
    rows.holder({.name = "Table13_CoverHolder", .takes = {"Table13_Cover"}, .upgradeKey = upgradeTable13Shelve_Cover_Maker, .lookKey = UpgradeTable13Cover});
    // As with the hints, 321 is the first level of this dish; noBurnLevel has to move along with
    // it.
    rows.stove({.name = "Table13_Shelve_Stove", .takes = {"Table13_Shelve"}, .unlockKey = upgradeTable13Shelve_Stove,
                .cookTime = COOKING_TIME_OF_TABLE_13_SHELVE_COVER_STOVE, .burnTime = BURNING_TIME_OF_TABLE_13_SHELVE_COVER_STOVE, .noBurnLevel = 321, .hints = hints});

    // The shells go on the plate first, and the grilled meat into them.
    constexpr int shells = 1;
    // The order is the reverse of the usual one. The shells sit in slot 1 but need nothing before
    // them, while the meat, though the main item, needs slot 1 to be filled. Using the constant
    // for both keeps the slot and the condition from drifting apart.
    rows.plate({.name = "Table13_Shelve_Plate", .unlockKey = upgradeTable13ShelvePlate, .ingredient = table13ShelvePlate, .hintOff = table13ShelvePlateTutorial, .routes = {
        {.items = {"Table13_Cover"}, .slot = shells, .hints = hints, .needs = noSlot, .layer = -1},
        {.items = {"Table13_Shelve"}, .hints = hints, .needs = shells},
        {.items = {"Table13_Musturd"}, .slot = 2, .hints = hints},
        {.items = {"Table13_Salad"}, .slot = 3, .hints = hints},
        {.items = {"Table13_Shimla"}, .slot = 4, .hints = hints}}});
}

// Takes the registry as well as the rows because addToppedProduct registers the pie with it
// directly.
void addSavouryPies(Registry& registry, KitchenRows& rows) {
    const Hints hints{{323, "T13_B1"}, {332, "T13_B2"}, {338, "T13_B3"}, {345, "T13_B4"}};
    rows.group("Table13_CupCakeAdOn", "Table13_Adons");
    // isTopping marks the three add-ons that go onto the pie itself. Their names come back as the
    // slots of the topped product below, one to a slot.
    rows.addOn({.name = "Table13_CC_Musturd", .parent = "Table13_CupCakeAdOn", .upgradeKey = UpgradeTable13CC_Musturd, .price = PRICE_OF_TABLE_13_CC_MUSTURD, .ingredient = table13CC_Musturd, .unlockDisplay = true, .isTopping = true});
    rows.addOn({.name = "Table13_Cream", .parent = "Table13_CupCakeAdOn", .upgradeKey = upgradeTable13Cream, .price = PRICE_OF_TABLE_13_CREAM, .ingredient = table13Cream, .unlockDisplay = true, .dishKey = upgradeTable13CupCakeOven, .isTopping = true});
    rows.addOn({.name = "Table13_Chicken", .parent = "Table13_CupCakeAdOn", .upgradeKey = UpgradeTable13Chicken, .price = PRICE_OF_TABLE_13_CHICKEN, .ingredient = table13Chicken, .unlockDisplay = true, .isTopping = true});

    // whenFed makes the oven wait until something is put in. fromLevel is 323, the level of the
    // first hint and the shownLevel of the oven's card.
    rows.maker({.name = "Table13_CupCakeOven", .upgradeKey = upgradeTable13CupCakeOven, .time = TIMER_OF_TABLE_13_CUP_CAKE_MAKER, .starts = MakerRow::whenFed, .hintOff = HintOff::never, .workSound = &SoundManager::ovenSound,
                .startSounds = {&SoundManager::ovenDoorCloseSound}, .endSounds = {&SoundManager::ovenDoorOpenSound, &SoundManager::fryingCompleteSound}, .hints = hints, .fromLevel = 323, .isSilentOnTap = true});
    // The pie does the work of a plate here, holding the slots and the hints for its toppings, so
    // there is no plate row for this dish. It carries the oven's key, as does its holder, while
    // its price is raised by a card with another key.
    addToppedProduct(registry, {.name = "Table13_CupCake", .upgradeKey = upgradeTable13CupCakeOven, .price = PRICE_OF_TABLE_13_CUPCAKE, .ingredient = table13CupCake, .hintOff = table13CupCakeClickedToturial, .unlockDisplay = true, .carrier = table13CupCakePlate},
                     {.slots = {{"Table13_CC_Musturd"}, {"Table13_Cream"}, {"Table13_Chicken"}}, .hints = hints, .takesToppingsOnItsWay = true});
    rows.holder({.name = "Table13_CupCakeHolder", .takes = {"Table13_CupCake"}, .upgradeKey = upgradeTable13CupCakeOven});
}

void addTarts(KitchenRows& rows) {
    // Has a single tutorial step because the tart takes no add-ons; its level, 326, is also the
    // oven's fromLevel.
    rows.maker({.name = "Table13_PieOven", .upgradeKey = upgradeTable13PieOven, .time = TIMER_OF_TABLE_13_PIE_MAKER, .starts = MakerRow::whenFed, .hintOff = HintOff::never,
                .workSound = &SoundManager::boilingSound, .hints = {{326, "T13_C1"}}, .fromLevel = 326, .isSilentOnTap = true});
    rows.product({.name = "Table13_Pie", .upgradeKey = upgradeTable13PieOven, .price = PRICE_OF_TABLE_13_PIE, .ingredient = table13Pie, .hintOff = table13CupCakeClickedToturial, .unlockDisplay = true, .carrier = table13PiePlate});
    rows.holder({.name = "Table13_PieHolder", .takes = {"Table13_Pie"}, .upgradeKey = upgradeTable13PieOven});
}

void addJuice(KitchenRows& rows) {
    // One call covers the jug, the glass and the holder, all under the juicer's key, so they share
    // one level.
    addJug(rows, {.jug = "Table13_Jug", .glass = "Table13_Juice", .holder = "Table13_JuiceHolder", .upgradeKey = upgradeTable13Juicer,
                  .time = TIMER_OF_TABLE_13_JUICER, .price = PRICE_OF_TABLE_13_JUICE, .ingredient = table13Juice, .hintOff = table13JuiceClickedToturial});
}
// clang-format on

} // namespace

void registerTable13(Registry& registry) {
    KitchenRows rows(registry, "Table13", {.addOnTapSound = true, .burntTapHidesHint = true});
    rows.group("Table13_Adons", "Table13_AdOns");
    addSnails(rows);
    addSavouryPies(registry, rows);
    addTarts(rows);
    addJuice(rows);
    // The meat and the cream have a second key, that of the machine behind their dish, matching
    // the dishKey in their rows.
    rows.orderIcons({
        {"table13CoverSprite", UpgradeTable13Cover},
        {"table13ShelveSprite", UpgradeTable13Shelve, upgradeTable13Shelve_Cover_Maker},
        {"table13MusturdSprite", UpgradeTable13Musturd},
        {"table13SaladSprite", UpgradeTable13Salad},
        {"table13ShimlaSprite", UpgradeTable13Shimla},
        {"table13CupCakeSprite", upgradeTable13CupCakeOven},
        {"table13CC_MusturdSprite", UpgradeTable13CC_Musturd},
        {"table13CreamSprite", upgradeTable13Cream, upgradeTable13CupCakeOven},
        {"table13ChickenSprite", UpgradeTable13Chicken},
        {"table13PieSprite", upgradeTable13PieOven},
        {"table13JuiceSprite", upgradeTable13Juicer},
    });
    registerTable13Cards(registry);
}

} // namespace marvoni
