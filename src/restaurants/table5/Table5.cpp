/*
 * Describes the stall's kitchen as rows of data: each dish has a function that registers its main
 * food, its toppings, the devices that prepare them and the plate they end on. Rows find each
 * other by name, so a string in a takes list or a plate route has to match the name of a food row.
 * registerTable5 adds the three special types, passes one KitchenRows through the functions in
 * turn, and ends with the icon order and the cards.
 */
#include "restaurants/table5/Table5.h"

#include "restaurants/table5/Chicken.h"
#include "restaurants/table5/DangoFryer.h"
#include "shift/kitchen/KitchenRows.h"

namespace marvoni {

namespace {

/// Where an add-on goes that lies right on the dango or the noodles, under whatever was there before it.
constexpr int justOverTheMain = 1;

/// On the first level a stove speaks up only once the tutorial has had the player tap its raw food.
Hints afterFirstTap(Hints hints, Key step) {
    // front() is the entry for the lowest level, so that entry has to stand first and the list
    // must not be empty. The list comes in by value: only the stove's copy gets the condition, and
    // the plate routes built from the same list keep theirs without it.
    hints.front().onlyAfter = step;
    return hints;
}

// clang-format off
void addDango(KitchenRows& rows) {
    // The dishes take turns with their hints: the second ones fall on levels 5, 6 and 7 for dango,
    // noodles and takoyaki, the third on 11, 12 and 13, the fourth on 15, 16 and 17. Moving one
    // entry can put two dishes on the same level.
    const Hints hints{{1, "T5_A1"}, {5, "T5_A2"}, {11, "T5_A3"}, {15, "T5_A4"}};
    constexpr Key group = "Table5_DangoAdOns";
    // Registered ahead of the toppings, which name it as their parent.
    rows.group(group, "Table5_AdOns");
    rows.cookingItem({.name = "Table5_Dango", .upgradeKey = upgradeTable5Dango, .price = PRICE_OF_TABLE_5_DANGO, .ingredient = table5Dango});
    rows.addOn({.name = "Table5_Strabery", .parent = group, .upgradeKey = upgradeTable5Strabery, .price = PRICE_OF_TABLE_5_STRABERY, .ingredient = table5strabery, .unlockDisplay = true});
    rows.addOn({.name = "Table5_BlackSeed", .parent = group, .upgradeKey = upgradeTable5BlackSeeds, .price = PRICE_OF_TABLE_5_BLACKSEED, .ingredient = table5BlackSeed, .unlockDisplay = true});
    rows.addOn({.name = "Table5_MapleSyrup", .parent = group, .upgradeKey = upgradeTable5MapleSyrup, .price = PRICE_OF_TABLE_5_MAPLE_SYRUP, .ingredient = table5MapleSyrup, .unlockDisplay = true});

    // Not a plain stove, because each fryer accepts only the dango that points back at it.
    rows.stove<DangoFryer>({.name = "Table5_DangoFryer", .takes = {"Table5_Dango"}, .unlockKey = unlockTable5DangoFryer,
                            .cookTime = TIMER_OF_COOKING_TABLE_5_DANGO_FRYER, .burnTime = TIMER_OF_BURNING_TABLE_5_DANGO_FRYER,
                            .noBurnLevel = 1, .hints = afterFirstTap(hints, table5DangoClickToturial), .startSounds = {}});
    // The slot tells the toppings apart, while arrivalIndex decides how they lie. If strawberry,
    // black seed and syrup arrive in that order, the syrup still goes in at 1, which gives dango,
    // syrup, strawberry, black seed from the bottom up.
    rows.plate({.name = "Table5_DangoPlate", .unlockKey = unlockTable5DangoPlates, .ingredient = table5DangoPlate, .hintOff = table5DangoPlateClickToturial, .routes = {
        {.items = {"Table5_Dango"}, .hints = hints},
        {.items = {"Table5_Strabery"}, .slot = 1, .hints = hints, .arrivalIndex = inFront},
        {.items = {"Table5_BlackSeed"}, .slot = 2, .hints = hints, .arrivalIndex = inFront},
        {.items = {"Table5_MapleSyrup"}, .slot = 3, .hints = hints, .arrivalIndex = justOverTheMain}}});
}

void addNoodles(KitchenRows& rows) {
    const Hints hints{{1, "T5_B1"}, {6, "T5_B2"}, {12, "T5_B3"}, {16, "T5_B4"}};
    constexpr Key group = "Table5_NoodlesAdOns";
    rows.group(group, "Table5_AdOns");
    rows.cookingItem({.name = "Table5_Noodles", .upgradeKey = upgradeTable5Noodles, .price = PRICE_OF_TABLE_5_NOODLES, .ingredient = table5Noodles});
    // The egg, its boiler and its holder share one upgrade key, so a single level moves all three.
    // The unlockDisplay flag is on the boiler, not here.
    rows.addOn({.name = "Table5_Egg", .parent = group, .upgradeKey = upgradeTable5EggBoiler, .price = PRICE_OF_TABLE_5_EGG, .ingredient = table5Egg, .hintOff = HintOff::never});
    rows.addOn({.name = "Table5_Corn", .parent = group, .upgradeKey = upgradeTable5Corn, .price = PRICE_OF_TABLE_5_CORN, .ingredient = table5Corn, .unlockDisplay = true});
    // The chicken and its holder go by this key, and the steamers by upgradeTable5ChickenOven, so
    // a better chicken opens no further steamer.
    rows.addOn<SteamedChicken>({.name = "Table5_Chicken", .parent = group, .upgradeKey = upgradeTable5Chicken, .price = PRICE_OF_TABLE_5_CHICKEN, .ingredient = table5Chicken, .unlockDisplay = true});

    // The hint repeats the level 6 entry of the list above, so a change to one belongs in the
    // other too.
    rows.maker({.name = "Table5_EggBoiler", .upgradeKey = upgradeTable5EggBoiler, .time = TIMER_OF_TABLE_5_EGGBOILER, .hintOff = table5EggClickToturial,
                .workSound = &SoundManager::juiceMakingSound, .deliveryDelay = 0.1f, .hints = {{6, "T5_B2"}}, .unlockDisplay = true});
    rows.holder({.name = "Table5_EggHolder", .takes = {"Table5_Egg"}, .upgradeKey = upgradeTable5EggBoiler});
    // Started by the chicken that is hung in it, hence whenFed. ChickenSteamer::upgradeItem
    // compares the level of this key with each steamer's unlockNumber, and the hint given here is
    // the one sent when the chicken is done.
    rows.maker<ChickenSteamer>({.name = "Table5_ChickenSteamer", .upgradeKey = upgradeTable5ChickenOven, .time = TIMER_OF_TABLE_5_CHICKENOVEN,
                                .starts = MakerRow::whenFed, .workSound = &SoundManager::steamerSound, .hints = {{16, "T5_B4"}}});
    // Where a chicken waits between its second and third tap. Its steamer is freed only once a
    // place here has been found.
    rows.holder({.name = "Table5_ChickenHolder", .takes = {"Table5_Chicken"}, .upgradeKey = upgradeTable5Chicken, .hints = {{16, "T5_B4"}}});

    rows.stove({.name = "Table5_NoodlesStove", .takes = {"Table5_Noodles"}, .unlockKey = unlockTable5NoodleFryer,
                .cookTime = TIMER_OF_COOKING_TABLE_5_NOODLES_FRYER, .burnTime = TIMER_OF_BURNING_TABLE_5_NOODLES_FRYER,
                .noBurnLevel = 1, .hints = afterFirstTap(hints, table5NoodlesClickToturial), .startSounds = {}});
    // Corn and chicken both go in at 1, so the later of the two lies under the earlier: egg, corn,
    // then chicken ends as noodles, chicken, corn, egg from the bottom up.
    rows.plate({.name = "Table5_NoodlesPlate", .unlockKey = unlockTable5NoodlePlates, .ingredient = table5NoodlesPlate, .hintOff = table5NoodlesPlateClickToturial, .routes = {
        {.items = {"Table5_Noodles"}, .hints = hints},
        {.items = {"Table5_Egg"}, .slot = 1, .hints = hints, .arrivalIndex = inFront},
        {.items = {"Table5_Corn"}, .slot = 2, .hints = hints, .arrivalIndex = justOverTheMain},
        {.items = {"Table5_Chicken"}, .slot = 3, .hints = hints, .arrivalIndex = justOverTheMain}}});
}

void addTakoyaki(KitchenRows& rows) {
    const Hints hints{{1, "T5_C1"}, {7, "T5_C2"}, {13, "T5_C3"}, {17, "T5_C4"}};
    constexpr Key group = "Table5_TakoyakiAdOn";
    rows.group(group, "Table5_AdOns");
    rows.cookingItem({.name = "Table5_Takoyaki", .upgradeKey = upgradeTable5Takoyaki, .price = PRICE_OF_TABLE_5_TAKOYAKI, .ingredient = table5Takoyaki});
    rows.addOn({.name = "Table5_GreenLever", .parent = group, .upgradeKey = upgradeTable5GreenLever, .price = PRICE_OF_TABLE_5_GREEN_LEVER, .ingredient = table5GreenLever, .unlockDisplay = true});
    rows.addOn({.name = "Table5_RedSauce", .parent = group, .upgradeKey = upgradeTable5RedSauce, .price = PRICE_OF_TABLE_5_RED_SAUCE, .ingredient = table5RedSauce, .unlockDisplay = true});
    rows.addOn({.name = "Table5_GreenSauce", .parent = group, .upgradeKey = upgradeTable5GreenSauce, .price = PRICE_OF_TABLE_5_GREEN_SAUCE, .ingredient = table5GreenSauce, .unlockDisplay = true});

    // The condition is added to the level 1 hint alone; those for 7, 13 and 17 pass through
    // unchanged.
    rows.stove({.name = "Table5_TakoyakiFryer", .takes = {"Table5_Takoyaki"}, .unlockKey = unlockTable5TakoyakiFryer,
                .cookTime = TIMER_OF_COOKING_TABLE_5_TAKOYAKI_FRYER, .burnTime = TIMER_OF_BURNING_TABLE_5_TAKOYAKI_FRYER,
                .noBurnLevel = 1, .hints = afterFirstTap(hints, table5TakoyakiClickToturial), .startSounds = {}});
    // A topping takes its own place among what lies on the boat as it arrives: a red sauce after a green one lies over it.
    rows.plate({.name = "Table5_TakoyakiPlate", .unlockKey = unlockTable5TakoyakiPlates, .ingredient = table5TakoyakiPlate, .hintOff = table5TakoyakiPlateClickToturial, .routes = {
        {.items = {"Table5_Takoyaki"}, .hints = hints},
        {.items = {"Table5_GreenLever"}, .slot = 1, .hints = hints, .arrivalIndex = 1},
        {.items = {"Table5_RedSauce"}, .slot = 2, .hints = hints, .arrivalIndex = 2},
        {.items = {"Table5_GreenSauce"}, .slot = 3, .hints = hints, .arrivalIndex = 3}}});
}

void addJuice(KitchenRows& rows) {
    // The juicer needs no tap to begin. It shares its upgrade key with the juice and the holder,
    // so the three stay on one level.
    rows.maker({.name = "Table5_Juicer", .upgradeKey = upgradeTable5Juicer, .time = TIMER_OF_TABLE_5_JUICER, .starts = MakerRow::byItself, .workSound = &SoundManager::juiceMakingSound});
    // Juice is a product of its own and appears in no plate route. It goes from the juicer to its
    // holder.
    rows.product({.name = "Table5_Juice", .upgradeKey = upgradeTable5Juicer, .price = PRICE_OF_TABLE_5_JUICE, .ingredient = table5Juice, .hintOff = table5JuiceTutorial, .restartsMaker = true});
    rows.holder({.name = "Table5_JuiceHolder", .takes = {"Table5_Juice"}, .upgradeKey = upgradeTable5Juicer});
}

/// Devices of the coffee house's kind. The stall has none of them, and nothing is routed to them.
void addSpares(KitchenRows& rows) {
    // The keys and timers are those of table 4, so these devices follow its upgrades and not this
    // stall's. Neither the stove nor the holder below lists anything in takes.
    rows.stove({.name = "Table5_CakeStove", .unlockKey = unlockTable4CakeStoves, .cookTime = TIMER_OF_COOKING_TABLE_4_CAKE_BHATTI, .burnTime = TIMER_OF_BURNING_TABLE_4_CAKE_BHATTI,
                .startSounds = {&SoundManager::ovenSound}});
    rows.maker({.name = "Table5_CofeeMachine", .upgradeKey = upgradeTable4CoffeMachine, .time = TIMER_OF_TABLE_4_COFFE_MAKER, .starts = MakerRow::byItself, .workSound = &SoundManager::juiceMakingSound});
    rows.holder({.name = "Table5_CofeeHolder", .upgradeKey = upgradeTable4Coffe});
}
// clang-format on

} // namespace

void registerTable5(Registry& registry) {
    // The second type is the base each class derives from. These come ahead of the rows that use
    // the types as template arguments.
    registry.add<DangoFryer, CookBurnStove>("DangoFryer");
    registry.add<SteamedChicken, AdOns>("SteamedChicken");
    registry.add<ChickenSteamer, Maker>("ChickenSteamer");

    // One object goes through all five functions, so both flags hold for the whole kitchen.
    KitchenRows rows(registry, "Table5", {.addOnTapSound = true, .burntTapHidesHint = true});
    addDango(rows);
    addNoodles(rows);
    addTakoyaki(rows);
    addJuice(rows);
    addSpares(rows);
    // The dishes come in the order of the calls above, each main food ahead of its toppings, with
    // the juice last. The egg and the juice have no key of their own here and go by that of their
    // device.
    rows.orderIcons({
        {"table5DangoSprite", upgradeTable5Dango},
        {"table5StraberySprite", upgradeTable5Strabery},
        {"table5BlackSeedsSprite", upgradeTable5BlackSeeds},
        {"table5MapleSyrupSprite", upgradeTable5MapleSyrup},
        {"table5NoodleSprite", upgradeTable5Noodles},
        {"table5EggSprite", upgradeTable5EggBoiler},
        {"table5CornSprite", upgradeTable5Corn},
        {"table5ChickenSprite", upgradeTable5Chicken},
        {"table5TakoyakiSprite", upgradeTable5Takoyaki},
        {"table5GreenLeverSprite", upgradeTable5GreenLever, upgradeTable5Takoyaki},
        {"table5RedSauceSprite", upgradeTable5RedSauce},
        {"table5GreenSauceSprite", upgradeTable5GreenSauce},
        {"table5JuiceSprite", upgradeTable5Juicer},
    });
    registerTable5Cards(registry);
}

} // namespace marvoni
