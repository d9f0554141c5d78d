/*
 * Describes the table's kitchen as rows. registerTable9 adds this table's own classes to the
 * registry, then passes one KitchenRows in turn to the helpers for hot dogs, for rice, and for
 * detox and fries, and ends with the order icons and the cards. Rows refer to one another by name:
 * a parent names a group, while takes and items name the food that a stove, holder or plate
 * accepts, so a renamed row must be renamed wherever it is cited. Keys and price or time constants
 * tie the rows to the cards.
 */
#include "restaurants/table9/Table9.h"

#include "restaurants/table9/Curry.h"
#include "restaurants/table9/HotDogPlate.h"
#include "shift/kitchen/KitchenRows.h"

namespace marvoni {
namespace {

// The levels that introduce a dish.
const Hints hotDogHints = {{41, "T9_A1"}, {45, "T9_A2"}, {49, "T9_A3"}, {53, "T9_A5"}, {55, "T9_A4"}};
// These levels equal shownLevel in Cards.cpp: 43 for the rice and meatball cards, 51 for the
// curry, 57 for the salwa.
const Hints riceHints = {{43, "T9_B1"}, {51, "T9_B2"}, {57, "T9_B4"}};

// clang-format off
void addHotDogs(KitchenRows& rows) {
    rows.group("Table9_HotDogAdOns", "Table9_AdOns");
    rows.cookingItem({.name = "Table9_HotDog", .upgradeKey = upgradeTable9HotDog, .price = PRICE_OF_TABLE_9_HOTDOG, .ingredient = table9HotDog});
    // The row must be of type Bun: HotDogPlate::take casts the item to Bun, and a plain add-on
    // would get no front half.
    rows.addOn<Bun>({.name = "Table9_HotDogBread", .parent = "Table9_HotDogAdOns", .upgradeKey = upgradeTable9HotDogBread, .price = PRICE_OF_TABLE_9_HOTDOG_BREAD, .ingredient = table9HotDogBread, .unlockDisplay = true});
    rows.addOn({.name = "Table9_Kitchup", .parent = "Table9_HotDogAdOns", .upgradeKey = upgradeTable9Kitchup, .price = PRICE_OF_TABLE_9_KITCHUP, .ingredient = table9Kitchup, .unlockDisplay = true});
    rows.addOn({.name = "Table9_Mustard", .parent = "Table9_HotDogAdOns", .upgradeKey = upgradeTable9Mustard, .price = PRICE_OF_TABLE_9_MUSTARD, .ingredient = table9Mustard, .unlockDisplay = true});
    rows.addOn({.name = "Table9_OnionSalad", .parent = "Table9_HotDogAdOns", .upgradeKey = upgradeTable9OnionSalad, .price = PRICE_OF_TABLE_9_ONIION_SALAD, .ingredient = table9OnionSalad, .unlockDisplay = true});
    rows.addOn({.name = "Table9_TomatoSalad", .parent = "Table9_HotDogAdOns", .upgradeKey = upgradeTable9TomatoSalad, .price = PRICE_OF_TABLE_9_TOMATO_SALAD, .ingredient = table9TomatoSalad, .unlockDisplay = true});
    rows.stove({.name = "Table9_HotDogStove", .takes = {"Table9_HotDog"}, .unlockKey = unlockTable9HotDogStove,
                .cookTime = COOKING_TIME_OF_TABLE_9_HOTDOG, .burnTime = BURNING_TIME_OF_TABLE_9_HOTDOG,
                .noBurnLevel = 41, .hints = hotDogHints});
    // The needs entries set the order: the bun needs no slot filled, while the sausage needs
    // bunSlot (1), so the bun goes on first. Mustard and ketchup share one route and slot 4. That
    // route gives no layer, as HotDogPlate::take brings the sauce to the front itself.
    rows.plate<HotDogPlate>({.name = "Table9_HotDogPlates", .unlockKey = unlockTable9HotDogPlate, .ingredient = table9HotDogPlate, .hintOff = table9HotdogPlateClickToturial, .routes = {
        {.items = {"Table9_HotDogBread"}, .slot = HotDogPlate::bunSlot, .hints = hotDogHints, .needs = noSlot, .layer = -1},
        {.items = {"Table9_HotDog"}, .hints = hotDogHints, .needs = HotDogPlate::bunSlot},
        {.items = {"Table9_OnionSalad"}, .slot = 2, .hints = hotDogHints, .layer = 3},
        {.items = {"Table9_TomatoSalad"}, .slot = 3, .hints = hotDogHints, .layer = 2},
        {.items = {"Table9_Mustard", "Table9_Kitchup"}, .slot = HotDogPlate::sauceSlot, .hints = hotDogHints}}});
}

void addRice(KitchenRows& rows) {
    rows.group("Table9_RiceAdOns", "Table9_AdOns");
    // Rice has no holder row, unlike detox and fries, because its maker delivers straight to the
    // plates.
    rows.product<PlatedProduct>({.name = "Table9_Rice", .parent = "Table9ReayToServeItem", .upgradeKey = upgradeTable9Rice, .price = PRICE_OF_TABLE_9_RICE, .ingredient = table9Rice, .unlockDisplay = true});
    rows.cookingItem({.name = "Table9_MeatBalls", .upgradeKey = upgradeTable9MeatBall, .price = PRICE_OF_TABLE_9_MEAT_BALLS, .ingredient = table9MeatBall, .unlockDisplay = true});
    rows.addOn<Curry>({.name = "Table9_Curry", .parent = "Table9_RiceAdOns", .upgradeKey = upgradeTable9Curry, .price = PRICE_OF_TABLE_9_CURRY, .ingredient = table9Curry, .unlockDisplay = true});
    rows.addOn({.name = "Table9_Salwa", .parent = "Table9_RiceAdOns", .upgradeKey = upgradeTable9Salwa, .price = PRICE_OF_TABLE_9_SALWA, .ingredient = table9Salwa, .unlockDisplay = true});
    // The rice moves the hint on to what goes with it as soon as it is in the cooker. Where the curry is taught, the curry
    // maker then brings the hint for the cooked curry, once it is done and a plate of rice can take it; where meatballs
    // are, their stove does, once they are done.
    rows.maker({.name = "Table9_RiceMaker", .upgradeKey = upgradeTable9RiceMaker, .time = TIMER_OF_TABLE_9_RICE_MAKER, .starts = MakerRow::whenFed,
                            .startHints = riceHints, .workSound = &SoundManager::ovenSound, .delivers = MakerRow::toPlates, .unlockDisplay = true, .isSilentOnTap = true});
    // Curry::onTap feeds this maker through GetCurryForCooking. The hint for level 51 is sent by
    // pointAtCookedCurry, which reads it from this row.
    rows.maker<CurryMaker>({.name = "Table9_CurryMaker", .upgradeKey = upgradeTable9CurryMaker, .time = TIMER_OF_TABLE_9_CURRY_MAKER, .starts = MakerRow::whenFed,
                            .workSound = &SoundManager::refigratorSound, .hints = {{51, "T9_B2"}}, .unlockDisplay = true});
    // The hints are written out instead of using riceHints because the entry for level 43 also
    // carries table9MeatBallsClickToturial; levels and targets are otherwise the same.
    rows.stove({.name = "Table9_MeatBallStove", .takes = {"Table9_MeatBalls"}, .unlockKey = unlockTable9MeatBallStove,
                .cookTime = COOKING_TIME_OF_TABLE_9_MEATBALLS, .burnTime = BURNING_TIME_OF_TABLE_9_MEATBALLS,
                .noBurnLevel = 43, .hints = {{43, "T9_B1", table9MeatBallsClickToturial}, {51, "T9_B2"}, {57, "T9_B4"}}, .unlockDisplay = true});
    // Slot and layer are numbered independently: meatballs take slot 3 but layer 1, curry slot 1
    // but layer 2. The rice route has no hints, since the rice maker already has riceHints as its
    // startHints.
    rows.plate({.name = "Table9_RicePlates", .unlockKey = unlockTable9RicePlate, .ingredient = table9RicePlates, .hintOff = table9RicePlateClickToturial, .routes = {
        {.items = {"Table9_Rice"}},
        {.items = {"Table9_MeatBalls"}, .slot = 3, .hints = riceHints, .layer = 1},
        {.items = {"Table9_Curry"}, .slot = 1, .hints = riceHints, .layer = 2},
        {.items = {"Table9_Salwa"}, .slot = 2, .hints = riceHints, .layer = 3}}});
}

void addDetoxAndFries(KitchenRows& rows) {
    rows.maker({.name = "Table9_DetoxMaker", .upgradeKey = upgradeTable9DetoxMaker, .time = TIMER_OF_TABLE_9_DETOX_MAKER, .starts = MakerRow::byItself, .workSound = &SoundManager::juiceMakingSound, .deliveryDelay = 0.1f});
    // Maker, product and holder all use upgradeTable9DetoxMaker, so they follow one upgrade
    // together; the three fries rows do the same with upgradeTable9FriesMaker.
    rows.product({.name = "Table9_Detox", .parent = "Table9ReayToServeItem", .upgradeKey = upgradeTable9DetoxMaker, .price = PRICE_OF_TABLE_9_DETOX, .ingredient = table9Detox, .hintOff = table9DetoxClickToturial, .restartsMaker = true});
    rows.holder({.name = "Table9_DetoxHolder", .takes = {"Table9_Detox"}, .upgradeKey = upgradeTable9DetoxMaker});

    rows.maker({.name = "Table9_FriesMaker", .upgradeKey = upgradeTable9FriesMaker, .time = TIMER_OF_TABLE_9_FRIES_MAKER, .workSound = &SoundManager::boilingSound, .unlockDisplay = true, .isSilentOnTap = true});
    rows.product({.name = "Table9_Fries", .parent = "Table9ReayToServeItem", .upgradeKey = upgradeTable9FriesMaker, .price = PRICE_OF_TABLE_9_FRIES, .ingredient = table9Fries, .hintOff = table9FriesClickToturial});
    // This hint is tied to no single level, unlike those of the hot dogs and the rice.
    rows.holder({.name = "Table9_FriesHolder", .takes = {"Table9_Fries"}, .upgradeKey = upgradeTable9FriesMaker, .hints = {{Hint::anyLevel, "T9_D1"}}});
}
// clang-format on

} // namespace

void registerTable9(Registry& registry) {
    registry.add<Bun, AdOns>("Bun");
    registry.add<HotDogPlate, Plate>("HotDogPlate");
    registry.add<Curry, AdOns>("Curry");
    registry.add<CurryMaker, Maker>("CurryMaker");

    registry.alias("Table9Customer", "Customer");
    KitchenRows rows(registry, "Table9", {.addOnTapSound = true, .burntTapHidesHint = true});
    // The rice, detox and fries rows name this group as their parent, so the spelling must match
    // theirs exactly, and it is made before the helpers add them.
    rows.group("Table9ReayToServeItem", "ReadyToServeItems");
    addHotDogs(rows);
    addRice(rows);
    addDetoxAndFries(rows);
    // Each icon is paired with the upgradeKey of its product's row, which for detox and fries is
    // the maker's key.
    rows.orderIcons({
        {"table9bunSprite", upgradeTable9HotDogBread},
        {"table9SusageSprite", upgradeTable9HotDog},
        {"table9MustardSprite", upgradeTable9Mustard},
        {"table9KitchpSprite", upgradeTable9Kitchup},
        {"table9TomatoSaladSprite", upgradeTable9TomatoSalad},
        {"table9OnionSaladSprite", upgradeTable9OnionSalad},
        {"table9CurrySprite", upgradeTable9Curry},
        {"table9MeatBallsSprite", upgradeTable9MeatBall},
        {"table9RiceSprite", upgradeTable9Rice},
        {"table9SalwaSprite", upgradeTable9Salwa},
        {"table9DetoxSprite", upgradeTable9DetoxMaker},
        {"table9FriesSprite", upgradeTable9FriesMaker},
    });
    registerTable9Cards(registry);
}

} // namespace marvoni
