/*
 * Enters the cantina's kitchen in the registry as rows of data: raw items, machines, plates,
 * holders and the icons for orders. Rows refer to one another by name, so a string in takes,
 * items, parent or slots has to match the name of its row letter for letter. Shared upgrade keys
 * tie rows together as well: the chicken, its steamer and its holder have one key between them.
 * registerTable3 adds the special types first, passes one KitchenRows through the five dish
 * functions, and ends with the icons and the cards.
 */
#include "restaurants/table3/Table3.h"

#include "restaurants/table3/HotLine.h"
#include "shift/kitchen/KitchenRows.h"
#include "shift/kitchen/ToppedProduct.h"

namespace marvoni {

namespace {

// The levels that must be won before these dishes have anywhere to go.
constexpr int soupProgress = 42;
// One below the first level that has a hint for the dish: the pie's hints begin at 45 and the
// soup's at 43, against progress of 44 and 42. Move a hint and its constant together.
constexpr int pieProgress = 44;

// clang-format off
void addEmpanadas(KitchenRows& rows) {
    // Designated initializers must follow the order in which the row type declares its fields, or
    // the row won't compile; a field left out keeps its default. The template argument puts
    // Empanada, with its own onTap(), in place of the plain cooking item.
    rows.cookingItem<Empanada>({.name = "Table3_Empanada", .upgradeKey = upgradeTable3Empanada, .price = PRICE_OF_TABLE_3_EMPANADA, .ingredient = table3Empanada});
    rows.addOn({.name = "Table3_Green_Sauce", .upgradeKey = upgradeTable3GreenSauce, .price = PRICE_OF_TABLE_3_GREEN_SAUCE, .ingredient = table3GreenSauce, .unlockDisplay = true});
    rows.addOn({.name = "Table3_Red_Sauce", .upgradeKey = upgradeTable3RedSauce, .price = PRICE_OF_TABLE_3_RED_SAUCE, .ingredient = table3RedSauce, .unlockDisplay = true});

    rows.stove({.name = "Table3_EmpanadaFryer", .takes = {"Table3_Empanada"}, .unlockKey = unlockTable3EmpanadaFryer,
                .cookTime = TIMER_OF_COOKING_TABLE_3_EMPANADA_FRYER, .burnTime = TIMER_OF_BURNING_TABLE_3_EMPANADA_FRYER,
                .noBurnLevel = 41, .hints = {{41, "T3_A1"}, {48, "T3_A2"}, {55, "T3_A3"}}, .startSounds = {&SoundManager::boilingSound}});
    // The three routes bring in their hints step by step: at level 41 just the empanada has one,
    // at 48 the green sauce joins it, and at 55 the red sauce does too. The sauces have separate
    // slots, 1 and 2, so that neither takes the other's place.
    rows.plate({.name = "Table3_EmpanadaPlate", .unlockKey = unlockTable3EmpanadaPlates, .ingredient = table3EmpanadaPlate, .hintOff = table3EmpanadaPlateToturial, .routes = {
        {.items = {"Table3_Empanada"}, .hints = {{41, "T3_A1", table3EmpanadaToturial}, {48, "T3_A2"}, {55, "T3_A3"}}, .layer = 3},
        {.items = {"Table3_Green_Sauce"}, .slot = 1, .hints = {{48, "T3_A2"}, {55, "T3_A3"}}},
        {.items = {"Table3_Red_Sauce"}, .slot = 2, .hints = {{55, "T3_A3"}}}}});
}

void addSoup(KitchenRows& rows) {
    rows.cookingItem({.name = "Table3_Soup", .upgradeKey = upgradeTable3Soup, .price = PRICE_OF_TABLE_3_SOUP, .ingredient = table3Soup, .unlockDisplay = true});
    rows.cookingItem({.name = "Table3_Corn", .upgradeKey = upgradeTable3Corn, .price = PRICE_OF_TABLE_3_CORN, .ingredient = table3Corn, .unlockDisplay = true});
    rows.cookingItem({.name = "Table3_Tomato", .upgradeKey = upgradeTable3Tomato, .price = PRICE_OF_TABLE_3_TOMATO, .ingredient = table3Tomato, .unlockDisplay = true});
    // Has the steamer's key rather than one of its own, so the chicken and the machine that makes
    // it go up together.
    rows.cookingItem({.name = "Table3_Chicken", .upgradeKey = upgradeTable3ChickenSteamer, .price = PRICE_OF_TABLE_3_CHICKEN, .ingredient = table3Chicken});

    rows.maker<Steamer>({.name = "Table3_Steamer", .upgradeKey = upgradeTable3ChickenSteamer, .time = TIMER_OF_TABLE_3_CHICKEN_STEAMER, .hintOff = HintOff::never,
                         .workSound = &SoundManager::steamerSound, .unlockDisplay = true});
    // The holder, the stove and the plate wait for the same progress, so the soup's stations come
    // into use at one point; a station added to this line needs the same value.
    rows.holder({.name = "Table3_ChickenHolder", .takes = {"Table3_Chicken"}, .upgradeKey = upgradeTable3ChickenSteamer, .needsProgress = soupProgress});
    // Takes lists just the raw soup. Corn, tomato and chicken are rows of cooking items, not
    // add-ons, because SoupPot::join() receives what is dropped in as a CookingItem.
    rows.stove<SoupPot>({.name = "Table3_SoupStove", .takes = {"Table3_Soup"}, .unlockKey = unlockTable3SoupStoves,
                         .cookTime = TIMER_OF_COOKING_TABLE_3_SOUP_STOVE, .burnTime = TIMER_OF_BURNING_TABLE_3_SOUP_STOVE, .noBurnLevel = 43,
                         .hints = {{43, "T3_B1", table3ChickenClickToturial}, {53, "T3_B2"}, {63, "T3_B3"}}, .needsProgress = soupProgress});
    rows.plate({.name = "Table3_SoupPlate", .unlockKey = unlockTable3SoupPlates, .ingredient = table3SoupPlate, .hintOff = table3CookedSoopClickToturial, .routes = {
        {.items = {"Table3_Soup"}, .hints = {{43, "T3_B1"}, {53, "T3_B2"}, {63, "T3_B3"}}}}, .needsProgress = soupProgress});
}

void addIceCream(Registry& registry, KitchenRows& rows) {
    // The group has to bear the very name that the toppings below give as their parent and the ice
    // cream gives as its slot.
    rows.group("Table3_IceCreamAdon", "Table3_AdOns");
    rows.addOn({.name = "Table3_Pista", .parent = "Table3_IceCreamAdon", .upgradeKey = upgradeTable3Pista, .price = PRICE_OF_TABLE_3_PISTA, .ingredient = table3Pista, .unlockDisplay = true, .dishKey = upgradeTable3IceCreamMaker, .isTopping = true});
    rows.addOn({.name = "Table3_Mango", .parent = "Table3_IceCreamAdon", .upgradeKey = upgradeTable3Mango, .price = PRICE_OF_TABLE_3_MANGO, .ingredient = table3Mango, .unlockDisplay = true, .dishKey = upgradeTable3IceCreamMaker, .isTopping = true});
    rows.addOn({.name = "Table3_Strawberry", .parent = "Table3_IceCreamAdon", .upgradeKey = upgradeTable3Strawberry, .price = PRICE_OF_TABLE_3_STRAWBERRY, .ingredient = table3Strawberry, .unlockDisplay = true, .dishKey = upgradeTable3IceCreamMaker, .isTopping = true});

    rows.maker<AnimatedMaker>({.name = "Table3_Ice_Cream_Maker", .upgradeKey = upgradeTable3IceCreamMaker, .time = TIMER_OF_TABLE_3_ICE_CREAM_MAKER, .workSound = &SoundManager::ovenSound,
                .startSounds = {&SoundManager::ovenDoorCloseSound}, .endSounds = {&SoundManager::ovenDoorOpenSound, &SoundManager::fryingCompleteSound},
                .hints = {{46, "T3_C1_Click"}, {51, "T3_C2"}, {59, "T3_C3"}, {65, "T3_C4"}}, .unlockDisplay = true});
    // Goes to the registry directly instead of through rows, which is why this function and addPie
    // take both. The single slot names the whole group, so the three toppings share one place,
    // whereas the pie gives each of its toppings a slot. The hint for level 46 belongs to the
    // maker alone; the product's begin at 51, with the first topping.
    addToppedProduct(registry, {.name = "Table3_Ice_Cream", .upgradeKey = upgradeTable3IceCreamMaker, .price = PRICE_OF_TABLE_3_ICE_CREAM, .ingredient = table3IceCream, .hintOff = table3IceCreamClickedToturial},
                     {.slots = {{"Table3_IceCreamAdon"}}, .hints = {{51, "T3_C2"}, {59, "T3_C3"}, {65, "T3_C4"}}, .takesToppingsOnItsWay = true});
    rows.holder({.name = "Table3_Ice_Cream_CupHolder", .takes = {"Table3_Ice_Cream"}, .upgradeKey = upgradeTable3IceCreamMaker});
}

void addPie(Registry& registry, KitchenRows& rows) {
    rows.group("Table3_PieAdon", "Table3_AdOns");
    rows.addOn({.name = "Table3_Cream", .parent = "Table3_PieAdon", .upgradeKey = upgradeTable3Cream, .price = PRICE_OF_TABLE_3_CREAM, .ingredient = table3Cream, .unlockDisplay = true, .dishKey = upgradeTable3PieMaker, .isTopping = true});
    rows.addOn({.name = "Table3_PieMango", .parent = "Table3_PieAdon", .upgradeKey = upgradeTable3PieMango, .price = PRICE_OF_TABLE_3_PIE_MANGO, .ingredient = table3PieMango, .unlockDisplay = true, .isTopping = true});
    rows.addOn({.name = "Table3_PieStrawberry", .parent = "Table3_PieAdon", .upgradeKey = upgradeTable3PieStrawberry, .price = PRICE_OF_TABLE_3_PIE_STRAWBERRY, .ingredient = table3PieStrawberry, .unlockDisplay = true, .isTopping = true});

    // Just the tap hint for level 45 is in hints; those for 49, 57 and 61 are landingHints, while
    // the ice cream maker keeps its four in one list.
    rows.maker<AnimatedMaker>({.name = "Table3_Pie_Maker", .upgradeKey = upgradeTable3PieMaker, .time = TIMER_OF_TABLE_3_PIE_MAKER, .workSound = &SoundManager::ovenSound,
                .hints = {{45, "T3_D1_Click"}}, .landingHints = {{49, "T3_D2"}, {57, "T3_D3"}, {61, "T3_D4"}}, .unlockDisplay = true});
    addToppedProduct(registry, {.name = "Table3_Pie", .upgradeKey = upgradeTable3PieMaker, .price = PRICE_OF_TABLE_3_PIE, .ingredient = table3Pie, .hintOff = table3PieCupClickedToturial},
                     {.slots = {{"Table3_Cream"}, {"Table3_PieMango"}, {"Table3_PieStrawberry"}}, .hints = {{49, "T3_D2"}, {57, "T3_D3"}, {61, "T3_D4"}}});
    rows.holder({.name = "Table3_PieHolder", .takes = {"Table3_Pie"}, .upgradeKey = upgradeTable3PieMaker, .needsProgress = pieProgress});
}

void addJuice(KitchenRows& rows) {
    // Works as a pair with restartsMaker on the juice row: the juicer begins by itself, and the
    // juice sets it going again. Neither setting covers the other's part of the cycle.
    rows.maker({.name = "Table3_Juicer", .upgradeKey = upgradeTable3Juicer, .time = TIMER_OF_TABLE_3_JUICER, .starts = MakerRow::byItself, .workSound = &SoundManager::juiceMakingSound});
    rows.product({.name = "Table3_Juice", .upgradeKey = upgradeTable3Juicer, .price = PRICE_OF_TABLE_3_JUICE, .ingredient = table3Juice, .hintOff = table3DrinkToturial, .restartsMaker = true});
    rows.holder({.name = "Table3_JuiceHolder", .takes = {"Table3_Juice"}, .upgradeKey = upgradeTable3Juicer});
}
// clang-format on

} // namespace

void registerTable3(Registry& registry) {
    // The second type argument is the base that HotLine.h declares for the class, so a change of
    // base there has to be made here too.
    registry.add<Empanada, CookingItem>("Empanada");
    registry.add<SoupPot, TwoPhaseStove>("SoupPot");
    registry.add<Steamer, BatchMaker>("Steamer");

    KitchenRows rows(registry, "Table3", {.addOnTapSound = true});
    addEmpanadas(rows);
    addSoup(rows);
    addIceCream(registry, rows);
    addPie(registry, rows);
    addJuice(rows);
    // An entry is a sprite, its upgrade key and, for an ice cream topping, the key of the dish it
    // goes on, the same one as dishKey in its add-on row. Pista, for example, is listed with both
    // its own key and the ice cream maker's. Plain soup has no entry: chicken, corn and tomato
    // stand for it, in keeping with SoupPot, where the soup takes on the look of its add-on.
    rows.orderIcons({
        {"table3EmpanadaSprite", upgradeTable3Empanada},
        {"table3GreenSauceSprite", upgradeTable3GreenSauce},
        {"table3RedSauceSprite", upgradeTable3RedSauce},
        {"table3ChickenSprite", upgradeTable3ChickenSteamer},
        {"table3CornSprite", upgradeTable3Corn},
        {"table3TomatoSprite", upgradeTable3Tomato},
        {"table3IceCreamSprite", upgradeTable3IceCreamMaker},
        {"table3PistaSprite", upgradeTable3Pista, upgradeTable3IceCreamMaker},
        {"table3MangoSprite", upgradeTable3Mango, upgradeTable3IceCreamMaker},
        {"table3StrawberrySprite", upgradeTable3Strawberry, upgradeTable3IceCreamMaker},
        {"table3PieSprite", upgradeTable3PieMaker},
        {"table3CreamSprite", upgradeTable3PieMaker},
        {"table3PieMangoSprite", upgradeTable3PieMango},
        {"table3PieStrawberrySprite", upgradeTable3PieStrawberry},
        {"table3juiceSprite", upgradeTable3Juicer},
    });
    registerTable3Cards(registry);
}

} // namespace marvoni
