/*
 * Fills the registry with one restaurant's kitchen, mostly as rows of data handed to KitchenRows.
 * registerTable14 is the way in: it registers three special classes, builds the one KitchenRows
 * that the helpers share, and lets each helper add a family of dishes. The rows refer to one
 * another by name strings, and a machine and its holder share an upgrade key, so a rename or a new
 * key has to be carried through every row that uses it. The order icons and the upgrade cards come
 * last.
 */
#include "restaurants/table14/Table14.h"

#include "restaurants/table14/EggPoacher.h"
#include "restaurants/table14/StagedMaker.h"
#include "shift/kitchen/KitchenRows.h"
#include "shift/kitchen/PouringJug.h"
#include "shift/kitchen/ToppedProduct.h"

namespace marvoni {

namespace {

// The event levels that must be won before ice cream has anywhere to go.
constexpr int iceCreamProgress = 112;

// clang-format off
void addSteaks(Registry& registry, KitchenRows& rows) {
    // The toppings' hints wait for the steak to land, since a topping goes only on a steak that has.
    const Hints steakHints{{111, "T14_A1"}, {120, "T14_A2"}};
    // Kept apart from the steak's own hints because the steak maker takes the two lists in
    // different fields, while the steak and the egg maker take them joined.
    const Hints toppingHints{{126, "T14_A3"}, {130, "T14_A4"}, {135, "T14_A5"}, {140, "T14_A6"}, {143, "T14_A7"}};
    Hints hints = steakHints;
    // Appending keeps the levels rising: 111, 120, then 126, 130, 135, 140 and 143. A topping hint
    // added later belongs in toppingHints, so that both the joined list and the maker's landing
    // hints get it.
    hints.insert(hints.end(), toppingHints.begin(), toppingHints.end());
    rows.group("Table14_Steak_AdOn", "Table14_Adons");
    // The egg is the one steak topping with a class of its own. It also has a maker and a holder,
    // added at the end of this function, where the other toppings are plain rows.
    rows.addOn<PoachedEgg>({.name = "Table14_Egg", .parent = "Table14_Steak_AdOn", .upgradeKey = UpgradeTable14Egg, .price = PRICE_OF_TABLE_14_EGG, .ingredient = table14Egg, .isTopping = true});
    rows.addOn({.name = "Table14_Musturd_Sauce", .parent = "Table14_Steak_AdOn", .upgradeKey = upgradeTable14MusturdSauce, .price = PRICE_OF_TABLE_14_MUSTURD_SAUCE, .ingredient = table14MusturdSauce, .unlockDisplay = true, .isTopping = true});
    rows.addOn({.name = "Table14_Bread", .parent = "Table14_Steak_AdOn", .upgradeKey = upgradeTable14Bread, .price = PRICE_OF_TABLE_14_BREAD, .ingredient = table14Bread, .unlockDisplay = true, .isTopping = true});
    rows.addOn({.name = "Table14_Herbs", .parent = "Table14_Steak_AdOn", .upgradeKey = upgradeTable14Herbs, .price = PRICE_OF_TABLE_14_HERBS, .ingredient = table14Herbs, .unlockDisplay = true, .isTopping = true});
    rows.addOn({.name = "Table14_Mishroom", .parent = "Table14_Steak_AdOn", .upgradeKey = upgradeTable14Mishroom, .price = PRICE_OF_TABLE_14_MISHROOM, .ingredient = table14Mishroom, .unlockDisplay = true, .isTopping = true});
    rows.addOn({.name = "Table14_Onion", .parent = "Table14_Steak_AdOn", .upgradeKey = upgradeTable14Onion, .price = PRICE_OF_TABLE_14_ONION, .ingredient = table14Onion, .unlockDisplay = true, .isTopping = true});

    // This key is the machine's level. StagedMaker picks its frames by the level of the steak
    // instead, so an upgrade of the steak changes the pictures without touching this key.
    rows.maker<StagedMaker>({.name = "Table14_SteakMaker", .upgradeKey = UpgradeTable14SteakMaker, .time = TIMER_OF_TABLE_14_STEAK_MAKER, .workSound = &SoundManager::ovenSound,
                             .endSounds = {&SoundManager::ovenDoorOpenSound, &SoundManager::fryingCompleteSound}, .hints = steakHints, .landingHints = toppingHints});
    // Six toppings go into four slots: the egg and the sauce have one each, bread and herbs share
    // the third, mushroom and onion the fourth. The strings must match the names of the topping
    // rows above.
    addToppedProduct(registry, {.name = "Table14_Steak", .upgradeKey = UpgradeTable14Steak, .price = PRICE_OF_TABLE_14_STEAK, .ingredient = table14Steaks, .hintOff = table14SteakPlateTutorial, .carrier = table14SteakPlate},
                     {.slots = {{"Table14_Egg"}, {"Table14_Musturd_Sauce"}, {"Table14_Bread", "Table14_Herbs"}, {"Table14_Mishroom", "Table14_Onion"}}, .hints = hints});
    // Uses the maker's key rather than the steak's, so the machine and the places its batch lands
    // in go by the same level.
    rows.holder({.name = "Table14_SteakHolder", .takes = {"Table14_Steak"}, .upgradeKey = UpgradeTable14SteakMaker});

    // Unlike the steak and ice cream makers, this one starts when it is fed. It carries the joined
    // hints, so the steak's own levels 111 and 120 count here as well as the toppings' levels.
    rows.maker<EggPoacher>({.name = "Table14_EggMaker", .upgradeKey = UpgradeTable14EggMaker, .time = TIMER_OF_TABLE_14_EGG_MAKER, .starts = MakerRow::whenFed, .busyTapHidesHint = true, .workSound = &SoundManager::ovenSound,
                            .startSounds = {&SoundManager::ovenDoorCloseSound}, .endSounds = {&SoundManager::ovenDoorOpenSound, &SoundManager::fryingCompleteSound}, .hints = hints, .isSilentOnTap = true});
    rows.holder({.name = "Table14_EggHolder", .takes = {"Table14_Egg"}, .upgradeKey = UpgradeTable14EggMaker});
}

void addIceCream(Registry& registry, KitchenRows& rows) {
    const Hints iceCreamHints{{113, "T14_B1"}};
    const Hints toppingHints{{123, "T14_B2"}, {133, "T14_B3"}, {138, "T14_B4"}};
    Hints hints = iceCreamHints;
    // The same split as for the steaks: the maker gets 113 as its own hint and 123, 133 and 138 as
    // landing hints, and the ice cream gets all four.
    hints.insert(hints.end(), toppingHints.begin(), toppingHints.end());
    rows.group("Table14_IceCream_AdOn", "Table14_Adons");
    rows.addOn({.name = "Table14_Waffer", .parent = "Table14_IceCream_AdOn", .upgradeKey = upgradeTable14Waffer, .price = PRICE_OF_TABLE_14_WAFFER, .ingredient = table14Waffer, .unlockDisplay = true, .isTopping = true});
    rows.addOn({.name = "Table14_Fruits", .parent = "Table14_IceCream_AdOn", .upgradeKey = upgradeTable14Fruits, .price = PRICE_OF_TABLE_14_FRUITS, .ingredient = table14Fruits, .unlockDisplay = true, .isTopping = true});
    rows.addOn({.name = "Table14_Chocolate", .parent = "Table14_IceCream_AdOn", .upgradeKey = upgradeTable14Chocolate, .price = PRICE_OF_TABLE_14_CHOCOLATE, .ingredient = table14Chocolate, .unlockDisplay = true, .dishKey = upgradeTable14IceCream_Maker, .isTopping = true});

    rows.maker<StagedMaker>({.name = "Table14_IceCreamMaker", .upgradeKey = upgradeTable14IceCream_Maker, .time = TIMER_OF_TABLE_14_ICE_CREAM_MAKER, .workSound = &SoundManager::ovenSound,
                             .endSounds = {&SoundManager::ovenDoorOpenSound, &SoundManager::fryingCompleteSound}, .hints = iceCreamHints, .landingHints = toppingHints, .unlockDisplay = true});
    // Each of the three toppings has a slot to itself, so none of them shuts out another as bread
    // and herbs do on a steak.
    addToppedProduct(registry, {.name = "Table14_IceCream", .upgradeKey = upgradeTable14IceCream, .price = PRICE_OF_TABLE_14_ICE_CREAM, .ingredient = table14IceCream, .hintOff = table14IceCreamClickedToturial, .carrier = table14IceCreamPlate},
                     {.slots = {{"Table14_Waffer"}, {"Table14_Fruits"}, {"Table14_Chocolate"}}, .hints = hints});
    // The steak and egg holders set no such condition. The limit of 112 is one below level 113,
    // where the first ice cream hint is due.
    rows.holder({.name = "Table14_IceCreamHolder", .takes = {"Table14_IceCream"}, .upgradeKey = upgradeTable14IceCream_Maker, .needsProgress = iceCreamProgress});
}

void addSweetRolls(KitchenRows& rows) {
    const Hints hints{{117, "T14_C1"}};
    rows.cookingItem({.name = "Table14_FruitCake", .upgradeKey = UpgradeTable14FruitCake, .price = PRICE_OF_TABLE_14_FRUIT_CAKE, .ingredient = table14FruitCake, .unlockDisplay = true});
    // Level 117 stands here twice, as the level without burning and as the level of the hint
    // below, so the two should move together if the lesson moves.
    rows.stove({.name = "Table14_FruitCake_Stove", .takes = {"Table14_FruitCake"}, .unlockKey = UpgradeTable14FruitCakeStove,
                .cookTime = COOKING_TIME_OF_TABLE_14_FRUIT_CAKE_STOVE, .burnTime = BURNING_TIME_OF_TABLE_14_FRUIT_CAKE_STOVE, .noBurnLevel = 117, .hints = hints});
    // A single route, since the cake takes no toppings. It reuses the stove's hint list, which
    // keeps the lesson the same on both.
    rows.plate({.name = "Table14_FruitCake_Plate", .unlockKey = UpgradeTable14FruitCakePlate, .hintOff = table14FruitCakePlateClickedToturial, .routes = {
        {.items = {"Table14_FruitCake"}, .hints = hints}}});
}

void addTea(KitchenRows& rows) {
    // One call names the jug, the glass and the holder, all under the tea pot's key, so there is
    // no separate level for the drink here.
    addJug(rows, {.jug = "Table14_Jug", .glass = "Table14_Juice", .holder = "Table14_JuiceHolder", .upgradeKey = UpgradeTable14TeaPot,
                  .time = TIMER_OF_TABLE_14_TEA, .price = PRICE_OF_TABLE_14_TEA, .ingredient = table14Tea, .hintOff = table14TeaPotClickToturial});
}
// clang-format on

} // namespace

void registerTable14(Registry& registry) {
    // The second type argument is the base class. It has to agree with the class declaration:
    // StagedMaker derives from AnimatedMaker, for example.
    registry.add<StagedMaker, AnimatedMaker>("StagedMaker");
    registry.add<EggPoacher, BatchMaker>("EggPoacher");
    registry.add<PoachedEgg, AdOns>("PoachedEgg");

    KitchenRows rows(registry, "Table14", {.addOnTapSound = true, .burntTapHidesHint = true});
    // The two names differ only in the case of one letter. The steak and ice cream groups refer to
    // the first spelling, so this row comes before the helpers that add them.
    rows.group("Table14_Adons", "Table14_AdOns");
    addSteaks(registry, rows);
    addIceCream(registry, rows);
    addSweetRolls(rows);
    addTea(rows);
    // Each entry ties an icon to the key of what it stands for. The tea goes by its pot's key, the
    // same one that addTea passes on.
    rows.orderIcons({
        {"table14SteakSprite", UpgradeTable14Steak},
        {"table14EggSprite", UpgradeTable14Egg},
        {"table14MusturdSauceSprite", upgradeTable14MusturdSauce},
        {"table14HerbsSprite", upgradeTable14Herbs},
        {"table14BreadSprite", upgradeTable14Bread},
        {"table14OnionSprite", upgradeTable14Onion},
        {"table14MishroomSprite", upgradeTable14Mishroom},
        {"table14IceCreamSprite", upgradeTable14IceCream},
        {"table14WafferSprite", upgradeTable14Waffer},
        {"table14FruitSprite", upgradeTable14Fruits},
        {"table14ChocolateSprite", upgradeTable14Chocolate, upgradeTable14IceCream},
        {"table14FruitCakeSprite", UpgradeTable14FruitCake},
        {"table14TeaSprite", UpgradeTable14TeaPot},
    });
    registerTable14Cards(registry);
}

} // namespace marvoni
