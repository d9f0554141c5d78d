/*
 * Describes the kitchen of table 10 as rows of data. `registerTable10` makes the table's own types
 * known, then passes one `KitchenRows` through three helpers, for the roti, the meat, and the
 * juice with the shrimps, and ends with the order icons and the cards. Rows find one another by
 * name: what a stove or holder lists in `takes`, or a plate in `items`, must be spelled as in the
 * row of that item.
 */
#include "restaurants/table10/Table10.h"

#include "restaurants/table10/MeatSalad.h"
#include "restaurants/table10/RotiStove.h"
#include "restaurants/table10/ShrimpGrill.h"
#include "shift/kitchen/KitchenRows.h"

namespace marvoni {
namespace {

// The levels that introduce a dish.
const Hints saladHints = {{81, "T10_A2"}, {85, "T10_B2"}, {87, "T10_A3"}, {90, "T10_A4"}};
// Level 85 is in both lists with the same step, as it concerns the meat and its salad alike.
const Hints meatHints = {{76, "T10_B1"}, {85, "T10_B2"}};

// clang-format off
void addRoti(KitchenRows& rows) {
    // A copy, so that level 76 is added for the roti's route alone; the salad routes here and in
    // `addMeat` go on using `saladHints` as it is.
    Hints rotiPlaced = saladHints;
    rotiPlaced.push_back({76, "T10_A1"});

    rows.cookingItem({.name = "Table10_Roti", .upgradeKey = upgradeTable10Roti, .price = PRICE_OF_TABLE_10_ROTI, .ingredient = table10Roti});
    // It has no price here because `RotiEgg::setPrice` works it out. No `takes` or plate route
    // lists it either: `RotiStove` hands this name to its base class, so a new name has to be
    // changed there too.
    rows.cookingItem<RotiEgg>({.name = "Table10_SaladEggs", .upgradeKey = upgradeTable10Egg, .ingredient = table10Eggs, .unlockDisplay = true});
    rows.addOn({.name = "Table10_OrangeSalad", .upgradeKey = upgradeTable10OrangeSalad, .price = PRICE_OF_TABLE_10_ORANGE_SALAD, .ingredient = table10OrangeSalad, .unlockDisplay = true});
    rows.addOn({.name = "Table10_BerrySalad", .upgradeKey = upgradeTable10BerrySalad, .price = PRICE_OF_TABLE_10_BERRY_SALAD, .ingredient = table10BerrySalad, .unlockDisplay = true});
    rows.addOn({.name = "Table10_BrocolySalad", .upgradeKey = upgradeTable10BroclySalad, .price = PRICE_OF_TABLE_10_BROCOLY_SALAD, .ingredient = table10BrocolySalad, .unlockDisplay = true});
    rows.stove<RotiStove>({.name = "Table10_RotiStove", .takes = {"Table10_Roti"}, .unlockKey = upgradeTable10RotiStove,
                           .cookTime = COOKING_TIME_OF_TABLE_10_ROTI_STOVE, .burnTime = BURNING_TIME_OF_TABLE_10_ROTI_STOVE, .noBurnLevel = 76,
                           .hints = {{76, "T10_A1", table10BreadClickToturial}, {81, "T10_A2"}, {87, "T10_A3"}, {90, "T10_A4"}},
                           .startSounds = {&SoundManager::ovenSound}});
    // The roti's route sets no slot, and the three salads have slots 1 to 3, so that no two of
    // them claim the same spot on the plate.
    rows.plate({.name = "Table10_RotiPlates", .unlockKey = upgradeTable10RotiPlate, .ingredient = table10RotiPlate, .hintOff = table10BreadPlateClickToturial, .routes = {
        {.items = {"Table10_Roti"}, .hints = rotiPlaced},
        {.items = {"Table10_OrangeSalad"}, .slot = 1, .hints = saladHints},
        {.items = {"Table10_BerrySalad"}, .slot = 2, .hints = saladHints},
        {.items = {"Table10_BrocolySalad"}, .slot = 3, .hints = saladHints}}});
}

// The meat salad is named by the stove and by both plates, and the plates' own `hasRoom` decides
// its way. Fresh from the stove it is refused by `MeatPlate` and may go to a `SaladPlate`; once it
// lies there the answers are reversed. Plain `Plate` rows would lose that order.
void addMeat(KitchenRows& rows) {
    rows.cookingItem({.name = "Table10_Meat", .upgradeKey = upgradeTable10Meat, .price = PRICE_OF_TABLE_10_MEAT, .ingredient = table10Meat});
    rows.cookingItem<MeatSalad>({.name = "Table10_MeatSalad", .upgradeKey = upgradeTable10MeatSalad, .price = PRICE_OF_TABLE_10_MEAT_SALAD, .ingredient = table10MeatSalad, .unlockDisplay = true});
    // Meat and salad share this stove, and with it one cooking time and one burning time; a change
    // made for one dish changes the other.
    rows.stove({.name = "Table10_MeatStove", .takes = {"Table10_Meat", "Table10_MeatSalad"}, .unlockKey = upgradeTable10MeatSaladStove,
                .cookTime = COOKING_TIME_OF_TABLE_10_MEAT_STOVE, .burnTime = BURNING_TIME_OF_TABLE_10_MEAT_STOVE,
                .noBurnLevel = 76, .hints = meatHints});
    rows.plate<SaladPlate>({.name = "Table10_SaladPlate", .unlockKey = upgradeTable10SaladPlate, .routes = {
        {.items = {"Table10_MeatSalad"}, .hints = saladHints}}});
    rows.plate<MeatPlate>({.name = "Table10_MeatPlate", .unlockKey = upgradeTable10MeatSaladPlate, .ingredient = table10MeatPlate, .hintOff = table10MeatPlateClickToturial, .routes = {
        {.items = {"Table10_Meat"}, .hints = meatHints},
        {.items = {"Table10_MeatSalad"}, .slot = 1, .hints = saladHints}}});
}

void addJuiceAndShrimps(KitchenRows& rows) {
    // The maker, the juice and its holder all go by the juicer's key, so a single upgrade acts on
    // all three. The shrimps below have a separate key for the grill, the portion and the holder.
    rows.maker({.name = "Table10_JuiceMaker", .upgradeKey = upgradeTable10Juicer, .time = TIMER_OF_TABLE_10_JUICE_MAKER, .starts = MakerRow::byItself, .workSound = &SoundManager::juiceMakingSound, .deliveryDelay = 0.1f});
    rows.product({.name = "Table10_Juice", .parent = "Table10ReayToServeItem", .upgradeKey = upgradeTable10Juicer, .price = PRICE_OF_TABLE_10_JUICE, .ingredient = table10Juice, .hintOff = table10DrinkClickToturial, .restartsMaker = true});
    rows.holder({.name = "Table10_JuiceHolder", .takes = {"Table10_Juice"}, .upgradeKey = upgradeTable10Juicer});

    // Unlike the juicer it waits to be fed. `ShrimpGrill` lays out a whole batch at once, so a
    // larger batch also needs more entries in `positionOfShrimps`.
    rows.maker<ShrimpGrill>({.name = "Table10_ShrimpsMaker", .upgradeKey = upgradeTable10ShrimpsMaker, .time = TIMER_OF_TABLE_10_SHRIMPS_MAKER, .starts = MakerRow::whenFed, .hintOff = HintOff::never,
                             .workSound = &SoundManager::ovenSound, .startSounds = {&SoundManager::fryingCompleteSound}, .endSounds = {},
                             .deliveryDelay = 0.1f, .hints = {{78, "T10_C1"}}, .unlockDisplay = true, .isSilentOnTap = true});
    rows.product({.name = "Table10_Shrimps", .parent = "Table10ReayToServeItem", .upgradeKey = upgradeTable10Shrimps, .price = PRICE_OF_TABLE_10_SHRIMPS, .ingredient = table10Shrimps, .hintOff = table10ShrimpsClickToturial, .unlockDisplay = true});
    rows.holder({.name = "Table10_ShrimpsHolder", .takes = {"Table10_Shrimps"}, .upgradeKey = upgradeTable10ShrimpsPlate, .hints = {{78, "T10_C1"}}});
}
// clang-format on

} // namespace

void registerTable10(Registry& registry) {
    registry.add<RotiEgg, CookingItem>("RotiEgg");
    registry.add<RotiStove, TwoPhaseStove>("RotiStove");
    registry.add<MeatSalad, CookingItem>("MeatSalad");
    registry.add<SaladPlate, Plate>("SaladPlate");
    registry.add<MeatPlate, Plate>("MeatPlate");
    registry.add<ShrimpGrill, Maker>("ShrimpGrill");

    registry.alias("Table10Customer", "Customer");
    KitchenRows rows(registry, "Table10", {.addOnTapSound = true, .burntTapHidesHint = true});
    // The juice and the shrimps name this group as their parent, so its spelling must stay the
    // same in all three places.
    rows.group("Table10ReayToServeItem", "ReadyToServeItems");
    addRoti(rows);
    addMeat(rows);
    addJuiceAndShrimps(rows);
    // Each icon goes with the upgrade key of its dish. The egg has no icon, being in no recipe,
    // and the juice uses the juicer's key because it has none of its own.
    rows.orderIcons({
        {"table10RotiSprite", upgradeTable10Roti},
        {"table10OrangeSladSprite", upgradeTable10OrangeSalad},
        {"table10BerrySaladSprite", upgradeTable10BerrySalad},
        {"table10BrocolySaladSprite", upgradeTable10BroclySalad},
        {"table10MeatSprite", upgradeTable10Meat},
        {"table10MeatSaladSprite", upgradeTable10MeatSalad},
        {"table10ShrimpsSprite", upgradeTable10Shrimps},
        {"table10JuiceSprite", upgradeTable10Juicer},
    });
    registerTable10Cards(registry);
}

} // namespace marvoni
