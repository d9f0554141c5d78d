/*
 * Sets up the kitchen of this table as rows: rice, cuttlefish, shaved ice and coconut, with the
 * makers that supply two of the rice toppings. The functions depend on each other through names
 * alone, as when the rice plate routes foods that addFriedRiceAndLemon registers after it. Ice
 * takes a path of its own, from the shaver straight into cups, where a syrup has to come before
 * the fruit. registerTable6 adds the special types and the two add-on groups, then the rows, the
 * icon order and the cards.
 */
#include "restaurants/table6/Table6.h"

#include "restaurants/table6/IceCup.h"
#include "restaurants/table6/IceShaver.h"
#include "shift/kitchen/KitchenRows.h"
#include "shift/kitchen/TimerBubble.h"

namespace marvoni {

namespace {

// Levels count on across the tables, so the first hints and noBurnLevel use 121 here where a first
// table would use 1.
constexpr int firstLevel = 121;
// Both names are shared by several rows and by the group calls in registerTable6, so they are kept
// in one place.
constexpr Key riceAddOns = "Table6_RiceAdOns";
constexpr Key iceAddOns = "Table6_IceAdOns";
// Makers hold their delivery back for as long as the timer bubble lingers.
constexpr float linger = TimerBubble::lingerTime;

// clang-format off
void addRice(KitchenRows& rows) {
    // The tutorial key sits in the first entry itself, so the stove and the plate routes share it.
    // The later levels are those at which the toppings open: 123 crab, 129 fried rice, 135
    // mussels, 139 lemon, 141 shrimps, 145 chilli. They have to move together with shownLevel on
    // the cards.
    const Hints hints{{firstLevel, "T6_A1", table6RiceClickToturial}, {123, "T6_A2"}, {129, "T6_A5"}, {135, "T6_A3"}, {139, "T6_A6"}, {141, "T6_A4"}, {145, "T6_A7"}};
    rows.cookingItem({.name = "Table6_Rice1", .upgradeKey = upgradeTable6Rice1, .price = PRICE_OF_TABLE_6_RICE1, .ingredient = table6Rice1});
    rows.addOn({.name = "Table6_Crab", .parent = riceAddOns, .upgradeKey = upgradeTable6Crabs, .price = PRICE_OF_TABLE_6_CRABS, .ingredient = table6Crabs, .unlockDisplay = true});
    rows.addOn({.name = "Table6_Mussels", .parent = riceAddOns, .upgradeKey = upgradeTable6Mussels, .price = PRICE_OF_TABLE_6_MUSSELS, .ingredient = table6Mussels, .unlockDisplay = true});
    rows.addOn({.name = "Table6_Shrimps", .parent = riceAddOns, .upgradeKey = upgradeTable6Shrimps, .price = PRICE_OF_TABLE_6_SHRIMPS, .ingredient = table6Shrimps, .unlockDisplay = true});
    rows.addOn({.name = "Table6_Chilli", .parent = riceAddOns, .upgradeKey = upgradeTable6Chilli, .price = PRICE_OF_TABLE_6_CHILLI, .ingredient = table6Chilli, .unlockDisplay = true});

    // The stove takes the whole list, the same one the plate's routes use.
    rows.stove({.name = "Table6_Rice1Stove", .takes = {"Table6_Rice1"}, .unlockKey = unlockTable6Rice1Stove,
                .cookTime = TIMER_OF_COOKING_TABLE_6_RICE1_STOVE, .burnTime = TIMER_OF_BURNING_TABLE_6_RICE1_STOVE,
                .noBurnLevel = firstLevel, .hints = hints});
    // Crab, mussels and shrimps have a slot each, while fried rice, lemon and chilli share slot 4.
    // Two of those three come from makers and the chilli straight from the board, but the plate
    // treats them alike.
    rows.plate({.name = "Table6_RicePlate", .unlockKey = unlockTable6RicePlates, .ingredient = table6RicePlate, .hintOff = table6RicePlateClickToturial, .routes = {
        {.items = {"Table6_Rice1"}, .hints = hints},
        {.items = {"Table6_Crab"}, .slot = 1, .hints = hints},
        {.items = {"Table6_Mussels"}, .slot = 2, .hints = hints},
        {.items = {"Table6_Shrimps"}, .slot = 3, .hints = hints},
        {.items = {"Table6_RiceAsAdon", "Table6_Lemon", "Table6_Chilli"}, .slot = 4, .hints = hints}}});
}

void addFriedRiceAndLemon(KitchenRows& rows) {
    // The maker and its holder go by this key and the fried rice by upgradeTable6RiceAdon, so
    // speed and price are upgraded apart.
    rows.maker({.name = "Table6_RiceMaker", .upgradeKey = upgradeTable6RiceMaker, .time = TIMER_OF_TABLE_6_RICE_MAKER, .hintOff = table6RiceAdonMakerClickToturial,
                .workSound = &SoundManager::grillingSound, .deliveryDelay = linger, .hints = {{129, "T6_A5"}}, .unlockDisplay = true});
    // The only add-on in this kitchen that sets HintOff::never.
    rows.addOn({.name = "Table6_RiceAsAdon", .parent = riceAddOns, .upgradeKey = upgradeTable6RiceAdon, .price = PRICE_OF_TABLE_6_RICE_ADON, .ingredient = table6RiceAdon, .hintOff = HintOff::never});
    rows.holder({.name = "Table6_RiceHolder", .takes = {"Table6_RiceAsAdon"}, .upgradeKey = upgradeTable6RiceMaker});

    rows.maker({.name = "Table6_LemonMaker", .upgradeKey = upgradeTable6LemonMaker, .time = TIMER_OF_TABLE_6_LEMON_MAKER, .hintOff = table6LemonMakerClickToturial,
                .workSound = &SoundManager::saladMixSound, .deliveryDelay = linger, .hints = {{139, "T6_A6"}}, .unlockDisplay = true});
    // Unlike the fried rice, the lemon shares the key of its maker and holder, so all three are on
    // one level.
    rows.addOn({.name = "Table6_Lemon", .parent = riceAddOns, .upgradeKey = upgradeTable6LemonMaker, .price = PRICE_OF_TABLE_6_LEMON, .ingredient = table6Lemon});
    rows.holder({.name = "Table6_LemonHolder", .takes = {"Table6_Lemon"}, .upgradeKey = upgradeTable6LemonMaker});
}

void addCuttlefish(KitchenRows& rows) {
    // 125 and 131 are the levels at which the red and the white sauce open.
    const Hints hints{{firstLevel, "T6_B1", table6CulterFishClickToturial}, {125, "T6_B2"}, {131, "T6_B3"}};
    rows.cookingItem({.name = "Table6_CuttleFish", .upgradeKey = upgradeTable6CuttleFish, .price = PRICE_OF_TABLE_6_CUTTLE_FISH, .ingredient = table6CuttleFish});
    // The sauces go onto the cuttlefish plate, yet their parent is the rice group. The group does
    // not decide where an add-on may land; the plate routes do.
    rows.addOn({.name = "Table6_RedSauce", .parent = riceAddOns, .upgradeKey = upgradeTable6RedSauce, .price = PRICE_OF_TABLE_6_RED_SAUCE, .ingredient = table6RedSauce, .unlockDisplay = true});
    rows.addOn({.name = "Table6_WhiteSauce", .parent = riceAddOns, .upgradeKey = upgradeTable6WhiteSauce, .price = PRICE_OF_TABLE_6_WHITE_SAUCE, .ingredient = table6WhiteSauce, .unlockDisplay = true});

    rows.stove({.name = "Table6_CuttleFishStove", .takes = {"Table6_CuttleFish"}, .unlockKey = unlockTable6CuttleFishStove,
                .cookTime = TIMER_OF_COOKING_TABLE_6_CUTTLE_FISH_STOVE, .burnTime = TIMER_OF_BURNING_TABLE_6_CUTTLE_FISH_STOVE,
                .noBurnLevel = firstLevel, .hints = hints});
    // Both sauces are on layer -1, the only routes here that set a layer, so neither is put ahead
    // of the other by it.
    rows.plate({.name = "Table6_CuttleFishPlate", .unlockKey = unlockTable6CuttleFishPlates, .ingredient = table6CuttleFishPlate, .hintOff = table6CulterFishPlateClickToturial, .routes = {
        {.items = {"Table6_CuttleFish"}, .hints = hints},
        {.items = {"Table6_RedSauce"}, .slot = 1, .hints = hints, .layer = -1},
        {.items = {"Table6_WhiteSauce"}, .slot = 2, .hints = hints, .layer = -1}}});
}

void addShavedIce(KitchenRows& rows) {
    const Hints hints{{firstLevel, "T6_C1"}, {127, "T6_C2"}, {133, "T6_C3"}, {137, "T6_C4"}, {143, "T6_C5"}};
    // Delivers to the plates, so ice has no holder row. IceShaver adds the pause in the tray
    // between the end of the work and the delivery.
    rows.maker<IceShaver>({.name = "Table6_IceMaker", .upgradeKey = upgradeTable6IceMaker, .time = TIMER_OF_TABLE_6_ICE_MAKER, .hintOff = table6IceBlockClickToturial,
                .workSound = &SoundManager::iceScrachingSound, .deliveryDelay = linger, .delivers = MakerRow::toPlates, .hints = hints});
    // No stove takes the ice. It is a cooking item all the same, because IceShaver::makeCopy looks
    // for that type and marks each portion as cooked; as another type it would reach the cup
    // without that mark.
    rows.cookingItem({.name = "Table6_Ice", .upgradeKey = upgradeTable6Ice, .price = PRICE_OF_TABLE_6_ICE, .ingredient = table6Ice});
    rows.addOn({.name = "Table6_RedFlavour", .parent = iceAddOns, .upgradeKey = upgradeTable6RedFlavour, .price = PRICE_OF_TABLE_6_RED_FLAVOUR, .ingredient = table6RedFlavour, .unlockDisplay = true});
    rows.addOn({.name = "Table6_PurpleFlavour", .parent = iceAddOns, .upgradeKey = upgradeTable6PurpleFlavour, .price = PRICE_OF_TABLE_6_PURPLE_FLAVOUR, .ingredient = table6PurpleFlavour, .unlockDisplay = true});
    // The three fruits have to be CupFruit, since IceCup changes their picture through
    // takeColourOf.
    rows.addOn<CupFruit>({.name = "Table6_Banana", .parent = iceAddOns, .upgradeKey = upgradeTable6Banana, .price = PRICE_OF_TABLE_6_BANANA, .ingredient = table6Banana, .unlockDisplay = true});
    rows.addOn<CupFruit>({.name = "Table6_Berries", .parent = iceAddOns, .upgradeKey = upgradeTable6Berries, .price = PRICE_OF_TABLE_6_BERRIES, .ingredient = table6Berries, .unlockDisplay = true});
    rows.addOn<CupFruit>({.name = "Table6_Strabery", .parent = iceAddOns, .upgradeKey = upgradeTable6Strabery, .price = PRICE_OF_TABLE_6_STRABERY, .ingredient = table6Strabery, .unlockDisplay = true});

    // IceCup::take compares the slot with the same constant, so the syrups must stay on it or the
    // fruit would no longer change colour. The needs entry holds fruit back until that slot is
    // filled. With purple poured, a banana is accepted into slot 2 and uses its purple picture; on
    // bare ice it is not accepted.
    rows.plate<IceCup>({.name = "table6_iceCups", .unlockKey = unlockTable6IceCup, .ingredient = table6IceCup, .hintOff = table6IceBowlClickToturial, .routes = {
        {.items = {"Table6_Ice"}},
        {.items = {"Table6_PurpleFlavour", "Table6_RedFlavour"}, .slot = IceCup::syrupSlot, .hints = hints},
        {.items = {"Table6_Banana", "Table6_Berries", "Table6_Strabery"}, .slot = 2, .hints = hints, .needs = IceCup::syrupSlot}}});
    // A scene can name only types that start with a capital.
    rows.group("Table6_IceCup", "table6_iceCups");
}

void addCoconut(KitchenRows& rows) {
    // Its single hint is separate from the other dishes' lists and is for the first level.
    rows.maker({.name = "Table6_CoconutMaker", .upgradeKey = upgradeTable6CoconutMaker, .time = TIMER_OF_TABLE_6_COCONUT_MAKER, .hintOff = table6CocoutCutterClickToturial,
                .workSound = &SoundManager::saladMixSound, .deliveryDelay = linger, .hints = {{firstLevel, "T6_D1_CLICK"}}});
    // Served as it is: no plate route lists the coconut, and it waits in the holder below.
    rows.product({.name = "Table6_Coconut", .upgradeKey = upgradeTable6CoconutMaker, .price = PRICE_OF_TABLE_6_COCONUT, .ingredient = table6Coconut, .hintOff = table6CoconutClickToturial});
    rows.holder({.name = "Table6_CoconutHolder", .takes = {"Table6_Coconut"}, .upgradeKey = upgradeTable6CoconutMaker});
}
// clang-format on

} // namespace

void registerTable6(Registry& registry) {
    // Each type is registered with the base it derives from, ahead of the rows that ask for it.
    registry.add<CupFruit, AdOns>("CupFruit");
    registry.add<IceCup, Plate>("IceCup");
    registry.add<IceShaver, BatchMaker>("IceShaver");
    KitchenRows rows(registry, "Table6", {.addOnTapSound = true, .burntTapHidesHint = true});
    // The rice group serves three of the functions below, so both groups are registered here,
    // before the first add-on names one.
    rows.group(riceAddOns, "Table6_AdOns");
    rows.group(iceAddOns, "Table6_AdOns");
    addRice(rows);
    addFriedRiceAndLemon(rows);
    addCuttlefish(rows);
    addShavedIce(rows);
    addCoconut(rows);
    // Each main food stands ahead of its toppings. The ice has no entry, so its syrups and fruit
    // follow the cuttlefish sauces directly. Lemon and coconut are listed under their makers'
    // keys, the same ones their rows use.
    rows.orderIcons({
        {"table6RiceSprite", upgradeTable6Rice1},
        {"table6CrabSprite", upgradeTable6Crabs},
        {"table6MusselsSprite", upgradeTable6Mussels},
        {"table6ShrimpsSprite", upgradeTable6Shrimps},
        {"table6RiceAdonSprite", upgradeTable6RiceAdon},
        {"table6LemonSprite", upgradeTable6LemonMaker},
        {"table6ChilliSprite", upgradeTable6Chilli},
        {"table6CuttleFishSprite", upgradeTable6CuttleFish},
        {"table6RedSauceSprite", upgradeTable6RedSauce},
        {"table6WhiteSauceSprite", upgradeTable6WhiteSauce},
        {"table6RedFlavourSprite", upgradeTable6RedFlavour},
        {"table6PurpleFlavourSprite", upgradeTable6PurpleFlavour},
        {"table6BananaSprite", upgradeTable6Banana},
        {"table6BerrySprite", upgradeTable6Berries},
        {"table6StraberySprite", upgradeTable6Strabery},
        {"table6CoconutSprite", upgradeTable6CoconutMaker},
    });
    registerTable6Cards(registry);
}

} // namespace marvoni
