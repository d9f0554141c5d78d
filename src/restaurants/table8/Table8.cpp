/*
 * Describes the Table8 kitchen as rows of data: golgappa with ice cream, goulash soup, ice cream
 * cones and juice. registerTable8 adds the classes with special behaviour, creates the add-on
 * groups, runs one function for each part of the kitchen, then lists the order icons and registers
 * the cards. Golgappa and soup use classes of their own because a tap there does more than move an
 * item; cones and juice get by with the shared makers, products and holders. Items, routes and
 * groups find one another by name, and upgrades by key.
 */
#include "restaurants/table8/Table8.h"

#include "restaurants/table8/Golgappa.h"
#include "restaurants/table8/Soup.h"
#include "shift/kitchen/KitchenRows.h"
#include "shift/kitchen/PouringJug.h"
#include "shift/kitchen/TimerBubble.h"

namespace marvoni {

namespace {

// Golgappa and soup start at this level. It is also the shownLevel of their first cards, so a
// change here has to be matched there.
constexpr int firstLevel = 201;
constexpr Key golgappaAddOns = "Table8_GolGapayAdOns";
constexpr Key coneAddOns = "Table8_ConeIceCreamAdOns";
constexpr Key soupAddOns = "Table8_SoupAdOns";

// clang-format off
void addGolgappa(KitchenRows& rows) {
    const Hints hints{{firstLevel, "T8_D1"}, {207, "T8_D2"}, {210, "T8_D3"}, {214, "T8_D4"}, {216, "T8_D7"}, {218, "T8_D10"}, {220, "T8_D13"}, {222, "T8_D16"}};
    // Each filling and topping depends on the golgappa through dishKey. Returning the row instead
    // of adding it lets the caller pick the class: GolgappaFilling for the three ice creams that
    // fetch a shell, the default one for the toppings.
    const auto addOn = [](Key name, Key upgradeKey, Property price, Key ingredient) {
        return ItemRow{.name = name, .parent = golgappaAddOns, .upgradeKey = upgradeKey, .price = price, .ingredient = ingredient, .unlockDisplay = true, .dishKey = upgradeTable8GolGappy};
    };
    // The tray of shells is a plain Item. The fillings copy it in takeShell and add its price to
    // their own.
    rows.addOn<Item>({.name = "Table8_GolGappy", .parent = "Item", .upgradeKey = upgradeTable8GolGappy, .price = PRICE_OF_TABLE_8_GOLGAPY, .ingredient = table8GolGappy});
    rows.addOn<GolgappaFilling>(addOn("Table8_IceCreamChocolate", upgradeTable8ChocolateIcecream, PRICE_OF_TABLE_8_ICECREAM_CHOCOLATE, table8ChocolateIcecream));
    rows.addOn<GolgappaFilling>(addOn("Table8_IcecreamPista", upgradeTable8PistaIcecram, PRICE_OF_TABLE_8_ICECREAM_PISTA, table8PistaIcecram));
    rows.addOn<GolgappaFilling>(addOn("Table8_IcecreamStrabery", upgradeTable8StraberyIceCream, PRICE_OF_TABLE_8_ICECREAM_STRABERY, table8StraberyIceCream));
    rows.addOn(addOn("Table8_Pomergrante", upgradeTable8Pomengrante, PRICE_OF_TABLE_8_POMENGRANTE, table8Pomengrante));
    rows.addOn(addOn("Table8_Sprinkles", upgradeTable8Sprinkles, PRICE_OF_TABLE_8_SPRINKLES, table8Sprinkles));
    rows.addOn(addOn("Table8_Strabery", upgradeTable8Strabery, PRICE_OF_TABLE_8_STRABERY, table8Strabery));
    rows.addOn(addOn("Table8_Mango", upgradeTable8MangoIceCream, PRICE_OF_TABLE_8_ICECREAM_MANGO, table8MangoIceCream));
    rows.addOn(addOn("Table8_Vanila", upgradeTable8VanileIcecream, PRICE_OF_TABLE_8_ICECREAM_VANILA, table8VanileIcecream));

    // The main route names the shell and not the fillings, because what arrives is a copy of the
    // tray that carries the filling's name. Mango and vanilla share slot 4, while the other
    // toppings have a slot each.
    rows.plate<GolgappaPlate>({.name = "Table8_GolGapyPlate", .unlockKey = Unlocktable8GolGappyPlates, .ingredient = table8GolGappy_Plate, .hintOff = table8GolGappyPlateClickToturial, .routes = {
        {.items = {"Table8_GolGappy"}, .hints = hints},
        {.items = {"Table8_Pomergrante"}, .slot = 1, .hints = hints},
        {.items = {"Table8_Sprinkles"}, .slot = 2, .hints = hints},
        {.items = {"Table8_Strabery"}, .slot = 3, .hints = hints},
        {.items = {"Table8_Mango", "Table8_Vanila"}, .slot = 4, .hints = hints}}});
}

void addSoup(KitchenRows& rows) {
    const Hints hints{{firstLevel, "T8_B1", table8SoopClickToturial}, {205, "T8_B2"}};
    // Pot, stove, plate and both soup icons share the stove's key, so they follow one upgrade.
    // GoulashPlate::upgradeItems reads the level it shows from this key too.
    rows.cookingItem<GoulashPot>({.name = "Table8_GoulashSoup", .upgradeKey = upgradeTable8GoulashSoupStove, .price = PRICE_OF_TABLE_8_SOUP_COIN, .ingredient = table8GoulashSoup});
    rows.addOn({.name = "Table8_Egg", .parent = soupAddOns, .upgradeKey = upgradeTable8Egg, .price = PRICE_OF_TABLE_8_EGG, .ingredient = table8Egg, .unlockDisplay = true});

    // The two timer properties have no 8 in their names. The soup maker's card changes these same
    // two, so rename them in both places.
    rows.stove({.name = "Table8_SoupStove", .takes = {"Table8_GoulashSoup"}, .unlockKey = upgradeTable8GoulashSoupStove,
                .cookTime = TIMER_OF_COOKING_TABLE_SOUP_STOVE, .burnTime = TIMER_OF_BURNING_TABLE_SOUP_STOVE,
                .noBurnLevel = firstLevel, .hints = hints});
    rows.plate<GoulashPlate>({.name = "Table8_SoupPlate", .unlockKey = upgradeTable8GoulashSoupStove, .ingredient = table8soupPlate, .hintOff = table8SoopPlateClickToturial, .routes = {
        {.items = {"Table8_GoulashSoup"}, .hints = hints},
        {.items = {"Table8_Egg"}, .slot = 1, .hints = hints}}});
}

void addCones(KitchenRows& rows) {
    const Hints hints{{203, "T8_A1"}, {209, "T8_A2"}, {212, "T8_A3"}};
    // The machine starts when it is fed and sends its cones to the plates itself. Its own hintOff
    // is never, while the cone below has a key for that.
    rows.maker({.name = "Table8_ConeMaker", .upgradeKey = upgradeTable8ConeMaker, .time = TIMER_OF_TABLE_8_CONE_MAKER, .starts = MakerRow::whenFed, .hintOff = HintOff::never,
                .workSound = &SoundManager::ovenSound, .delivers = MakerRow::toPlates, .hints = hints, .isSilentOnTap = true});
    rows.product<PlatedProduct>({.name = "Table8_Cone", .upgradeKey = upgradeTable8ConeMaker, .price = PRICE_OF_TABLE_8_CONE, .ingredient = table8Cone, .hintOff = table8ConeFirnanceClickToturial, .unlockDisplay = true});

    rows.maker({.name = "Table8_IceCreamADonMaker", .upgradeKey = upgradeTable8IceCreamFreezer, .time = TIMER_OF_TABLE_8_ICECREAM_FREEZER,
                .workSound = &SoundManager::refigratorSound, .deliveryDelay = TimerBubble::lingerTime, .hints = hints, .unlockDisplay = true});
    // Scoop and holder go by the freezer's key, not by the upgradeTable8IceCreamScope of the
    // scoop's price card, so they follow the machine.
    rows.addOn({.name = "Table8_IcecreamScope", .parent = coneAddOns, .upgradeKey = upgradeTable8IceCreamFreezer, .price = PRICE_OF_TABLE_8_ICECREAM_CONE, .ingredient = table8IceCreamScope});
    rows.holder({.name = "Table8_IceCreamHolder", .takes = {"Table8_IcecreamScope"}, .upgradeKey = upgradeTable8IceCreamFreezer});

    // Sprinkles and berries go on ice cream, not on a bare cone: their routes below have needs =
    // 1, and slot 1 is the scoop's.
    rows.addOn({.name = "Table8_SprinklesIcecream", .parent = coneAddOns, .upgradeKey = upgradeTable8SprinklesCone, .price = PRICE_OF_TABLE_8_SPRINKLE_CONE, .ingredient = table8SprinklesCone, .unlockDisplay = true});
    rows.addOn({.name = "Table8_Berries", .parent = coneAddOns, .upgradeKey = upgradeTable8Berries, .price = PRICE_OF_TABLE_8_BERRIES, .ingredient = table8Berries, .unlockDisplay = true});

    // The stand is not served with the cone, so it has no ingredient key.
    rows.plate({.name = "Table8_ConePlate", .unlockKey = upgradeTable8ConeMaker, .hintOff = table8ConePlateClickToturial, .routes = {
        {.items = {"Table8_Cone"}},
        {.items = {"Table8_IcecreamScope"}, .slot = 1, .hints = hints},
        {.items = {"Table8_SprinklesIcecream"}, .slot = 2, .hints = hints, .needs = 1},
        {.items = {"Table8_Berries"}, .slot = 3, .hints = hints, .needs = 1}}});
}

void addJuice(KitchenRows& rows) {
    // The juicer starts by itself, and restartsMaker on the juice below sets it going again, so
    // the two settings belong together: without the second, nothing in these rows would ask for
    // another glass.
    rows.maker({.name = "Table8_Juicer", .upgradeKey = upgradeTable8JuiceGlass, .time = TIMER_OF_TABLE_8_JUICE_MACHINE, .starts = MakerRow::byItself, .workSound = &SoundManager::juiceMakingSound});
    rows.product({.name = "Table8_Juice", .upgradeKey = upgradeTable8JuiceGlass, .price = PRICE_OF_TABLE_8_JUICE_GLASS, .ingredient = table8JuiceGlass, .hintOff = table8JuiceClickToturial, .restartsMaker = true});
    rows.holder({.name = "Table8_JuiceHolder", .takes = {"Table8_Juice"}, .upgradeKey = upgradeTable8JuiceGlass});
}

/// The dessert parlour's wafer stick and milk under this kitchen's names. Its worktop has neither.
void addSpares(KitchenRows& rows) {
    rows.group("Table8_DonutIcecreamAdOns", "Table8_AdOns");
    // Key, price and ingredient here are the dessert parlour's, as they are for the glass below.
    // An upgrade made there therefore counts for these rows as well, and a key renamed there has
    // to change here.
    rows.addOn({.name = "Table8_DonutIcecream", .parent = "Table8_DonutIcecreamAdOns", .upgradeKey = upgradeTable7IceCreamWaffer, .price = PRICE_OF_TABLE_7_ICECREAM_WAFER, .ingredient = table7IceCreamWafers, .unlockDisplay = true});
    rows.product<Glass>({.name = "Table8_DrinkGlass", .upgradeKey = upgradeTable7MilkJug, .price = PRICE_OF_TABLE_7_MILK_GLASS, .ingredient = table7MilkGlass, .hintOff = table7MilkClickToturial});
}
// clang-format on

} // namespace

void registerTable8(Registry& registry) {
    registry.add<GolgappaFilling, AdOns>("GolgappaFilling");
    registry.add<GolgappaPlate, Plate>("GolgappaPlate");
    registry.add<GoulashPot, CookingItem>("GoulashPot");
    registry.add<GoulashPlate, Plate>("GoulashPlate");
    // These customers need no layout of their own, unlike Table7Customer with its bowls, so the
    // name simply leads to the plain Customer.
    registry.alias("Table8Customer", "Customer");
    KitchenRows rows(registry, "Table8", {.addOnTapSound = true, .burntTapHidesHint = true});
    // The groups are made before the add-on rows that name them as parent.
    for (const Key group : {golgappaAddOns, coneAddOns, soupAddOns})
        rows.group(group, "Table8_AdOns");
    addGolgappa(rows);
    addSoup(rows);
    addCones(rows);
    addJuice(rows);
    addSpares(rows);
    // Bread and soup are two icons under one key, matching the bread that GoulashPlate adds to
    // each plate of soup. The juice icon goes by the machine's key, without coinsUpgraded.
    rows.orderIcons({
        {"table8ChocolateIcecreamSprite", upgradeTable8ChocolateIcecream, upgradeTable8GolGappy},
        {"table8PistaIceCreamSprite", upgradeTable8PistaIcecram, upgradeTable8GolGappy},
        {"table8StraberyIceCreamSprite", upgradeTable8StraberyIceCream, upgradeTable8GolGappy},
        {"table8PomengranteSprite", upgradeTable8Pomengrante, upgradeTable8GolGappy},
        {"table8SprinklesSprite", upgradeTable8Sprinkles, upgradeTable8GolGappy},
        {"table8StraberySprite", upgradeTable8Strabery},
        {"table8MangoIceCreamSprite", upgradeTable8MangoIceCream},
        {"table8VanileSprite", upgradeTable8VanileIcecream},
        {"table8SoupBreadSprite", upgradeTable8GoulashSoupStove},
        {"table8GoulashSoupSprite", upgradeTable8GoulashSoupStove},
        {"table8EggSprite", upgradeTable8Egg},
        {"table8ConeSprite", upgradeTable8ConeMaker},
        {"table8IceCreamConeSprite", upgradeTable8IceCreamFreezer},
        {"table8SprinklesConeSprite", upgradeTable8SprinklesCone},
        {"table8BerriesSprite", upgradeTable8Berries},
        {"table8JuiceGlassSprite", upgradeTable8JuiceGlass},
    });
    registerTable8Cards(registry);
}

} // namespace marvoni
