/*
 * Describes the kitchen of table 11 as rows of data, with one helper each for the brinjal, the
 * skewers, the sushi and the tea. `registerTable11` first registers the table's own types, then
 * runs the helpers on one `KitchenRows`, and adds the order icons and the cards last. Items,
 * stoves, holders and plates are tied together by their names. The sushi relies on more than its
 * rows: `SushiPlate` and `SushiTopping` decide which rice a topping belongs to.
 */
#include "restaurants/table11/Table11.h"

#include "engine/Log.h"
#include "restaurants/table11/SushiPlate.h"
#include "shift/kitchen/KitchenRows.h"
#include "shift/kitchen/PouringJug.h"

namespace marvoni {

namespace {

/// Notes in the log each time a skewer is done, for whoever follows the tutorial's steps.
class SkewerStove : public CookBurnStove {
public:
    // The call to the base class does the real work; without it the tutorial step would only be
    // logged.
    void playTutorial() override {
        logInfo("Skwer Stove tutorial is Run Testing.. ");
        CookBurnStove::playTutorial();
    }
};

// clang-format off
void addBrinjal(KitchenRows& rows) {
    // The stove and the brinjal's route use both steps, while the sauce has just the one at level
    // 249 that concerns it.
    const Hints hints{{243, "T11_A1"}, {249, "T11_A2"}};
    rows.cookingItem({.name = "Table11_Brinjal", .upgradeKey = UpgradeTable11Brinjal, .price = BRINJAL_PRICE, .ingredient = table11Brinjal, .unlockDisplay = true});
    rows.addOn({.name = "Table11_TomatoSauce", .upgradeKey = UpgradeTable11TomatoSauce, .price = TOMATO_SAUCE_PRICE, .ingredient = table11TomatoSauce, .unlockDisplay = true});

    // Boiling is the only sound this row names: the list of start sounds is empty on purpose, as
    // it is for the skewer stove.
    rows.stove({.name = "Table11_BrinjalStove", .takes = {"Table11_Brinjal"}, .unlockKey = unlockTable11BrinjalStove,
                .cookTime = COOKING_TIME_OF_BRINJAL, .burnTime = BURNING_TIME_OF_BRINJAL, .noBurnLevel = 243, .hints = hints,
                .workSound = &SoundManager::boilingSound, .startSounds = {}});
    rows.plate({.name = "Table11_BrinjalPlate", .unlockKey = unlockTable11BrinjalPlates, .ingredient = table11BrinjalPlate, .hintOff = table11BrinjalPlateTutorial, .routes = {
        {.items = {"Table11_Brinjal"}, .hints = hints},
        {.items = {"Table11_TomatoSauce"}, .slot = 1, .hints = {{249, "T11_A2"}}}}});
}

void addSkewers(KitchenRows& rows) {
    const Hints hints{{245, "T11_D1"}, {251, "T11_D2"}, {255, "T11_D3"}};
    // The stove and the plate both read this list, so they accept the same skewers. A further
    // skewer needs an entry here, a cooking item below, an order icon and a card.
    const TypeNames skewers{"Table11_SkewerShimla", "Table11_SkewerJowar", "Table11_SkewerOnion"};
    rows.cookingItem({.name = "Table11_SkewerShimla", .upgradeKey = UpgradeTable11skewerShimla, .price = SKEWR_SHIMLA_PRICE, .ingredient = table11skewerShimla, .unlockDisplay = true});
    rows.cookingItem({.name = "Table11_SkewerJowar", .upgradeKey = UpgradeTable11skewerJowar, .price = SKEWER_JOWAR, .ingredient = table11skewerJowar, .unlockDisplay = true});
    rows.cookingItem({.name = "Table11_SkewerOnion", .upgradeKey = UpgradeTable11skewerOnion, .price = SKEWER_ONION, .ingredient = table11skewerOnion, .unlockDisplay = true});

    rows.stove<SkewerStove>({.name = "Table11_SkewerStove", .takes = skewers, .unlockKey = unlockTable11skewerStove,
                .cookTime = COOKING_TIME_OF_SKEWER_STOVE, .burnTime = BURNING_TIME_OF_SKEWER_STOVE, .noBurnLevel = 241, .hints = hints,
                .workSound = &SoundManager::grillingSound, .startSounds = {}});
    // A single route takes all three skewers, so they share one spot on the plate and the same
    // hints.
    rows.plate({.name = "Table11_SkewerPlate", .unlockKey = unlockTable11SkewerPlates, .ingredient = table11SkewerPlate, .hintOff = table11SkewerPlateTutorial, .routes = {
        {.items = skewers, .hints = hints}}});
}

void addSushi(KitchenRows& rows) {
    // The rice maker and the first rice's route go by all seven steps. The sides and toppings
    // repeat only their own: the wasabi has the step of level 247, for example, and the three
    // toppings share those of 259, 261 and 266. A level changed here has to be changed in the
    // plate's routes as well.
    const Hints riceHints{{241, "T11_C1"}, {247, "T11_C2"}, {253, "T11_C3"}, {257, "T11_C4"}, {259, "T11_C5"}, {261, "T11_C6"}, {266, "T11_C7"}};
    rows.maker({.name = "Table11_RiceMaker", .upgradeKey = upgradeTable11RiceMakerPot, .time = TIMER_OF_Rice_sushi_MAKER, .hintOff = table11RiceClickedToturial,
                .workSound = &SoundManager::boilingSound, .hints = riceHints});
    // `SushiTopping::layOn` tells the rices apart by the keys `table11Rice1` and `table11Rice2`
    // and treats any other as the third. A fourth rice would therefore need a change there, not
    // just a row here.
    rows.product<PlatedProduct>({.name = "Table11_Rice1", .price = RICE1_PRICE, .ingredient = table11Rice1});
    rows.product<PlatedProduct>({.name = "Table11_Rice2", .price = RICE2_PRICE, .ingredient = table11Rice2});
    rows.product<PlatedProduct>({.name = "Table11_Rice3", .price = RICE3_PRICE, .ingredient = table11Rice3});
    // The three holders go by the rice maker's key, so one upgrade of the pot acts on all of them.
    rows.holder({.name = "Table11_Rice1Holder", .takes = {"Table11_Rice1"}, .upgradeKey = upgradeTable11RiceMakerPot});
    rows.holder({.name = "Table11_Rice2Holder", .takes = {"Table11_Rice2"}, .upgradeKey = upgradeTable11RiceMakerPot});
    rows.holder({.name = "Table11_Rice3Holder", .takes = {"Table11_Rice3"}, .upgradeKey = upgradeTable11RiceMakerPot});

    rows.addOn({.name = "Table11_Wasabi", .upgradeKey = UpgradeTable11WasabiPast, .price = WASABI_PAST_PRICE, .ingredient = table11WasabiPast, .unlockDisplay = true});
    rows.addOn({.name = "Table11_Vinegar", .upgradeKey = UpgradeTable11Vinegar, .price = VINEGAR_PRICE, .ingredient = table11Vinegar, .unlockDisplay = true});
    rows.addOn({.name = "Table11_Pickle", .upgradeKey = upgradeTable11Pickle, .price = PICKLE_PRICE, .ingredient = table11Pickle, .unlockDisplay = true});
    // The fishes and the omelette lie on a particular rice, whose key is added to their own, so
    // they need `SushiTopping`. The wasabi, vinegar and pickle above belong to the plate as a
    // whole and are plain add-ons.
    rows.addOn<SushiTopping>({.name = "Table11_SalmonFish", .upgradeKey = UpgradeTable11Salmon, .price = SALMON_FISH_PRICE, .ingredient = table11Salmon, .unlockDisplay = true});
    rows.addOn<SushiTopping>({.name = "Table11_ShimeFish", .upgradeKey = UpgradeTable11ShimeSaba, .price = SHIME_FISH_PRICE, .ingredient = table11ShimeSaba, .unlockDisplay = true});
    rows.addOn<SushiTopping>({.name = "Table11_Omelate", .upgradeKey = upgradeTable11Omelette, .price = OMELLATE_PRICE, .ingredient = table11Omellate, .unlockDisplay = true});

    // `.isAlsoMain` makes the second and third rice count as main, which is what
    // `SushiPlate::take` checks before it queues a rice for a topping. Layer 0 is set for these
    // two because their slots, 5 and 6, come after those of the toppings. The toppings share slot
    // 4 with room for 3, one for each rice. If Rice2 arrives before Rice1, the first salmon goes
    // on Rice2, gets picture 1 of its list and takes the key of the salmon followed by that of
    // Rice2.
    rows.plate<SushiPlate>({.name = "Table11_Sushi_Plates", .unlockKey = unlockTable11SushiPlates, .ingredient = table11SushiPlate, .hintOff = table11SushiPlateClickedToturial, .routes = {
        {.items = {"Table11_Rice1"}, .hints = riceHints},
        {.items = {"Table11_Rice2"}, .slot = 5, .layer = 0, .isAlsoMain = true},
        {.items = {"Table11_Rice3"}, .slot = 6, .layer = 0, .isAlsoMain = true},
        {.items = {"Table11_Wasabi"}, .slot = 1, .hints = {{247, "T11_C2"}}},
        {.items = {"Table11_Vinegar"}, .slot = 2, .hints = {{253, "T11_C3"}}},
        {.items = {"Table11_Pickle"}, .slot = 3, .hints = {{257, "T11_C4"}}},
        {.items = {"Table11_SalmonFish", "Table11_ShimeFish", "Table11_Omelate"}, .slot = 4, .hints = {{259, "T11_C5"}, {261, "T11_C6"}, {266, "T11_C7"}}, .room = 3}}});
}

void addTea(KitchenRows& rows) {
    // One call sets up the pot, the glass and the holder, which share a single upgrade key.
    addJug(rows, {.jug = "Table11_TeaPot", .glass = "Table11_Tea", .holder = "Table11_TeaHolder", .upgradeKey = upgradeTable11TeaMakerPot,
                  .time = TIMER_OF_TABLE_11_TEA_MAKER, .price = TEA_PRICE, .ingredient = table11Tea, .hintOff = table11DrinkClickTutorial, .isSilentWhenInstant = false});
}
// clang-format on

} // namespace

void registerTable11(Registry& registry) {
    // The rows below use these types, each registered together with the base class that it
    // extends.
    registry.add<SushiTopping, AdOns>("SushiTopping");
    registry.add<SushiPlate, Plate>("SushiPlate");
    registry.add<SkewerStove, CookBurnStove>("SkewerStove");

    KitchenRows rows(registry, "Table11", {.addOnTapSound = true});
    addBrinjal(rows);
    addSkewers(rows);
    addSushi(rows);
    addTea(rows);
    // Each topping has three icons, since `SushiTopping::layOn` gives it a different key on each
    // rice: 3 toppings on 3 rices make 9. All three icons of a topping go by the same upgrade key.
    // The tomato sauce alone names a second key, that of the brinjal it is served on.
    rows.orderIcons({
        {"table11SkewerShimlaSprite", UpgradeTable11skewerShimla},
        {"table11SkewerJowarwsprite", UpgradeTable11skewerJowar},
        {"table11SkewerOnionSprite", UpgradeTable11skewerOnion},
        {"table11BrinjalSprite", UpgradeTable11Brinjal},
        {"table11TomatoSauceSprite", UpgradeTable11TomatoSauce, UpgradeTable11Brinjal},
        {"table11TeaSprite", upgradeTable11TeaMakerPot},
        {"table11WasabiSprite", UpgradeTable11WasabiPast},
        {"table11VinegarSprite", UpgradeTable11Vinegar},
        {"table11PickleSprite", upgradeTable11Pickle},
        {"table11Omellate1Sprite", upgradeTable11Omelette},
        {"table11Omellate2Sprite", upgradeTable11Omelette},
        {"table11Omellate3Sprite", upgradeTable11Omelette},
        {"table11ShimeSabaFish1Sprite", UpgradeTable11ShimeSaba},
        {"table11ShimeSabaFish2Sprite", UpgradeTable11ShimeSaba},
        {"table11ShimeSabaFish3Sprite", UpgradeTable11ShimeSaba},
        {"table11SalmonFish1Sprite", UpgradeTable11Salmon},
        {"table11SalmonFish2Sprite", UpgradeTable11Salmon},
        {"table11SalmonFish3Sprite", UpgradeTable11Salmon},
    });
    registerTable11Cards(registry);
}

} // namespace marvoni
