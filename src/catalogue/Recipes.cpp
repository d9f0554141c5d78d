// Every dish of the fourteen restaurants. Level files and the tutorial name dishes by id, and an id is a recipe's
// place in its family: add new variants at a family's end.
#include "catalogue/AddOnSets.h"
#include "core/keys/Ingredients.h"

#include <algorithm>

namespace marvoni {
namespace {

// clang-format off
RecipeBook table1Recipes() {
    // The variants build up: T1_A1 is steak alone, T1_A2 adds cucumber and T1_A3 adds sauce as
    // well. Steak with sauce but no cucumber is no recipe, so findId answers "Garbage".
    RecipeBook book(1, "Garbage");
    book.add('A', {table1SteakPlate, table1Steak});
    book.add('A', {table1SteakPlate, table1Cucumber, table1Steak});
    book.add('A', {table1SteakPlate, table1Cucumber, table1Steak, table1BrownSauce});
    book.add('B', {table1TikkaPlate, table1Tikka});
    book.add('B', {table1TikkaPlate, table1Tomato, table1Tikka});
    book.add('B', {table1TikkaPlate, table1Tomato, table1Tikka, table1RedSauce});
    book.add('C', {table1Cake});
    book.add('D', {table1Juice});
    return book;
}

RecipeBook table2Recipes() {
    RecipeBook book(2, "Garbage");
    book.add('A', {table2OcopusPlate, table2Octopus});
    book.add('A', {table2OcopusPlate, table2Cucumber, table2Octopus});
    book.add('A', {table2OcopusPlate, table2Cucumber, table2Octopus, table2Onion});
    book.add('B', {table2LobsterPlate, table2Lobster});
    // For lobster the sauce comes before the pasta: T2_B2 has sauce, T2_B3 has both, and pasta
    // without sauce makes no dish.
    book.add('B', {table2LobsterPlate, table2Lobster, table2SauceWhite});
    book.add('B', {table2LobsterPlate, table2Pasta, table2Lobster, table2SauceWhite});
    book.add('C', {table2VegiCup});
    book.add('D', {table2Juice});
    return book;
}

RecipeBook table3Recipes() {
    RecipeBook book(3, "Garbage");
    // The empanada is passed as the last key, so its icon follows the sauces: T3_A4 is plate,
    // green sauce, red sauce, empanada.
    book.addEach('A', {table3EmpanadaPlate}, anyOf({table3GreenSauce, table3RedSauce}), {table3Empanada});
    // There is no empty set here, so a soup plate with nothing added is not a dish. The ice cream
    // below does list one, which makes plain ice cream T3_C1.
    book.addEach('B', {table3SoupPlate}, {{table3Chicken}, {table3Corn}, {table3Tomato}});
    book.addEach('C', {table3IceCream}, {{}, {table3Pista}, {table3Mango}, {table3Strawberry}});
    book.addEach('D', {table3Pie}, anyOf({table3Cream, table3PieMango, table3PieStrawberry}));
    book.add('E', {table3Juice});
    return book;
}

RecipeBook table4Recipes() {
    RecipeBook book(4, "Garbage");
    book.add('A', {table4DonutPlate, table4Donut});
    // The plain donut above is A1, so the flavours alone are A2 to A4 and the nine pairs are A5 to
    // A13. T4_A5 is chocolate with coconut, T4_A8 mango with coconut. A topping without a flavour
    // matches nothing.
    book.addEach('A', {table4DonutPlate, table4Donut},
                 flavourThenTopping({table4ChoclateDonutFlavour, table4MangoDonutFlavour, table4StraberyDonutFlavour},
                                    {table4Coconut, table4Sparkle, table4RedSparkle}));
    book.add('B', {table4CakePlate, table4Cake});
    book.addEach('B', {table4CakePlate, table4Cake},
                 flavourThenTopping({table4ChoclateCakeFlavour, table4MangoCakeFlavour, table4CreamCake},
                                    {table4BerriesCake, table4Strabery, table4PineApple}));
    book.add('C', {table4Cookies});
    book.add('D', {table4Cofee});
    book.add('E', {table4Pestries});
    return book;
}

RecipeBook table5Recipes() {
    const Key laver = table5GreenLever, red = table5RedSauce, green = table5GreenSauce;
    RecipeBook book(5, "Garbage");
    // The order inside anyOf gives the numbers and the order given to stackedAs gives the icons,
    // so the two lists differ on purpose. The fifth set is strawberry and black seed, and T5_A5
    // lists it as black seed, then strawberry.
    book.addEach('A', {table5DangoPlate, table5Dango},
                 stackedAs({table5MapleSyrup, table5BlackSeed, table5strabery},
                           anyOf({table5strabery, table5BlackSeed, table5MapleSyrup})));
    book.addEach('B', {table5NoodlesPlate, table5Noodles}, anyOf({table5Egg, table5Corn, table5Chicken}));
    // The pairs put red before laver, laver before green and green before red. No single stacking
    // order can give all three, so stackedAs would not do and the sets are written out.
    book.addEach('C', {table5TakoyakiPlate, table5Takoyaki},
                 {{}, {laver}, {red}, {green}, {red, laver}, {laver, green}, {green, red}, {green, red, laver}});
    book.add('D', {table5Juice});
    return book;
}

RecipeBook table6Recipes() {
    const Ingredients seafood = {table6Crabs, table6Mussels, table6Shrimps};
    const Ingredients extras = {table6RiceAdon, table6Lemon, table6Chilli};
    RecipeBook book(6, "Garbage");
    // Any of the 8 seafood choices goes with no extra or with one of the three. Of 64 subsets 32
    // remain, and only those are numbered: T6_A5 is the rice with table6RiceAdon alone, T6_A8 has
    // crabs and mussels.
    book.addEach('A', {table6RicePlate, table6Rice1}, withAtMostOneOf(extras, anyOf(joined(seafood, extras))));
    book.addEach('B', {table6CuttleFishPlate}, anyOf({table6RedSauce, table6WhiteSauce}), {table6CuttleFish});
    // Ice without a flavour is no dish: T6_C1 is red, T6_C2 purple, and T6_C3 red with banana.
    book.addEach('C', {table6IceCup, table6Ice},
                 flavourThenTopping({table6RedFlavour, table6PurpleFlavour},
                                    {table6Banana, table6Berries, table6Strabery}));
    book.add('D', {table6Coconut});
    return book;
}

void addIceCreamBowls(RecipeBook& book) {
    const Key m = table7IceCream_Mango, p = table7IceCream_Pista, s = table7IceCream_Strabery;
    // These are all ten ways to pick three scoops from three flavours, order aside. Each group
    // takes a block of 12 ids, so moving a group would rename the bowls of every group between its
    // old and new place.
    const AddOnSets scoopGroups = {
        {m, m, m}, {m, m, p}, {p, p, m}, {m, m, s}, {s, s, m}, {p, p, p}, {p, p, s}, {s, s, p}, {s, s, s}, {m, p, s},
    };
    const Key candies = table7IceCreamCandies, strawberry = table7IceCreamStrabery;
    const Key berries = table7IceCreamBerries, pineapple = table7IceCreamPineApple;
    for (const Ingredients& scoops : scoopGroups) {
        // Only this group stacks strawberry before berries. Matching ignores the order, so the
        // difference shows just in the recipe's own list. It is the third group, with ids D25 to
        // D36, and the pair is the ninth topping set, hence T7_D33.
        const bool strawberryFirst = scoops == Ingredients{p, p, m};
        // Not every mix is a dish: berries with pineapple, for one, is absent.
        const AddOnSets toppings = {
            {}, {candies}, {strawberry}, {berries}, {pineapple},
            {candies, berries}, {candies, strawberry}, {candies, pineapple},
            strawberryFirst ? Ingredients{strawberry, berries} : Ingredients{berries, strawberry},
            {strawberry, pineapple}, {candies, strawberry, berries}, {candies, strawberry, pineapple},
        };
        const Ingredients bowl = joined({table7IceCreamPlate, table7IceCreamWafers}, scoops);
        book.addEach('D', joined(bowl, {table7IceCreamChocolate}), toppings);
    }
}

RecipeBook table7Recipes() {
    const Key flower = table7FlowerChoco, banana = table7Banana, chocolate = table7ChocolateWafer;
    RecipeBook book(7, "Garbage");
    // The flower and the chocolate wafer never share a plate, while banana goes with either.
    book.addEach('A', {table7WaferPlate, table7Wafers},
                 {{}, {flower}, {banana}, {chocolate}, {flower, banana}, {chocolate, banana}});
    book.addEach('B', {table7CakePlate, table7Cake},
                 stackedAs({table7CakeChocolate, table7CakeFruit, table7CakeIceCream},
                           anyOf({table7CakeIceCream, table7CakeFruit, table7CakeChocolate})));
    book.add('C', {table7MilkGlass});
    addIceCreamBowls(book);
    return book;
}

void addGolgappas(RecipeBook& book) {
    const Key po = table8Pomengrante, sp = table8Sprinkles, st = table8Strabery;
    const Key va = table8VanileIcecream, ma = table8MangoIceCream;
    // The 24 sets are all mixes of the five toppings in which va and ma do not meet. Their
    // sequence is not the one anyOf gives, so they are listed by hand to hold the ids in place.
    const AddOnSets toppingSets = {
        {}, {po}, {sp}, {st}, {va}, {ma},
        {po, sp}, {po, st}, {po, va}, {po, ma}, {sp, st}, {sp, va}, {sp, ma}, {ma, st}, {va, st},
        {po, sp, st}, {po, sp, ma}, {po, ma, st}, {po, sp, va}, {sp, va, st}, {sp, ma, st}, {po, va, st},
        {po, sp, ma, st}, {po, sp, va, st},
    };
    const AddOnSets fillings = {{table8ChocolateIcecream}, {table8PistaIcecram}, {table8StraberyIceCream}};
    // The fillings change fastest, as they are the add-on sets here and the toppings are the
    // closing keys. Each topping set takes three ids: {po} is the second set, so it gets T8_D4
    // with chocolate, D5 with pista and D6 with strawberry.
    for (const Ingredients& toppings : toppingSets)
        book.addEach('D', {table8GolGappy_Plate}, fillings, toppings);
}

RecipeBook table8Recipes() {
    // The word for no match differs between restaurants, so compare with the book's noMatch and
    // not with a fixed text.
    RecipeBook book(8, "Nashta...Pkay");
    book.addEach('A', {table8Cone, table8IceCreamScope}, anyOf({table8SprinklesCone, table8Berries}));
    // With a single key, anyOf gives two sets: B1 is without the egg and B2 with it. The bread has
    // no constant of its own here; its key is the plate's key with "Bread" appended.
    book.addEach('B', {table8soupPlate, table8soupPlate + "Bread", table8GoulashSoup}, anyOf({table8Egg}));
    book.add('C', {table8JuiceGlass});
    addGolgappas(book);
    return book;
}

RecipeBook table9Recipes() {
    const Key ketchup = table9Kitchup, tomato = table9TomatoSalad, onion = table9OnionSalad, mustard = table9Mustard;
    // Ketchup and mustard never meet, and tomato with onion is a dish only when one of those two
    // joins them.
    const AddOnSets hotDogToppings = {
        {}, {ketchup}, {tomato}, {onion}, {mustard},
        {tomato, ketchup}, {onion, ketchup}, {tomato, mustard}, {onion, mustard},
        {tomato, onion, ketchup}, {onion, tomato, mustard},
    };
    const AddOnSets onRice = {{table9MeatBall}, {table9Curry}, {table9MeatBall, table9Curry}};
    RecipeBook book(9, "None");
    // The closing bread follows the toppings, so T9_A2 runs plate, back bread, hot dog, ketchup,
    // bread.
    book.addEach('A', {table9HotDogPlate, table9HotDogBreadBack, table9HotDog}, hotDogToppings, {table9HotDogBread});
    book.addEach('B', {table9RicePlates, table9Rice}, onRice);
    // A second pass keeps the plates without salwa at B1 to B3 and puts the same three with it at
    // B4 to B6. Rice with salwa alone is no dish.
    book.addEach('B', {table9RicePlates, table9Rice}, onRice, {table9Salwa});
    book.add('C', {table9Detox});
    book.add('D', {table9Fries});
    return book;
}

RecipeBook table10Recipes() {
    RecipeBook book(10, "None");
    book.addEach('A', {table10RotiPlate, table10Roti},
                 anyOf({table10OrangeSalad, table10BerrySalad, table10BrocolySalad}));
    book.addEach('B', {table10MeatPlate, table10Meat}, anyOf({table10MeatSalad}));
    book.add('C', {table10Shrimps});
    book.add('D', {table10Juice});
    return book;
}

/// A run of sushi plates with the same rices. All its topped rices carry the same topping.
struct SushiBlock {
    // All rices on the plate, whether topped or not.
    Ingredients rices;
    // The rices that carry the topping, in the order in which their combined keys are listed.
    Ingredients topped;
    /// The first block of each choice of rices also holds the plates without a topping.
    bool open = false;
};

// An open block adds 32 plates: the 8 choices of sides without a topping, and the same 8 with each
// of three toppings. Any other block adds 24.
void addSushi(RecipeBook& book, const SushiBlock& block) {
    const Ingredients plate = joined({table11SushiPlate}, block.rices);
    const Ingredients sides = {table11WasabiPast, table11Vinegar, table11Pickle};
    const std::string anyTopping = "topping";

    // The marker stands in for whichever topping comes, so topped and plain plates are numbered
    // together by size. In the first block T11_C1 is plain, C2 to C4 have one side each, C5 to C7
    // have one topping each, and C8 has wasabi and vinegar.
    for (Ingredients choice : anyOf(joined(sides, {anyTopping}))) {
        // The erase does two jobs: its count tells whether the set had the marker, and it removes
        // the marker so that it never ends up as an ingredient.
        if (std::erase(choice, anyTopping) == 0) {
            // Without this test, blocks that share their rices would add the same plain plates
            // again and shift all later ids.
            if (block.open)
                book.add('C', joined(plate, choice));
            continue;
        }
        for (Key topping : {table11ShimeSaba, table11Omellate, table11Salmon}) {
            Ingredients dish = joined(plate, choice);
            // Each topped rice adds one key made of topping and rice, next to the plain rice key
            // already on the plate.
            for (const std::string& rice : block.topped)
                dish.push_back(topping + rice);
            book.add('C', dish);
        }
    }
}

RecipeBook table11Recipes() {
    RecipeBook book(11, "Nashta");
    book.addEach('A', {table11BrinjalPlate, table11Brinjal}, anyOf({table11TomatoSauce}));
    book.add('B', {table11Tea});
    // Adding D before C does not affect the ids, as each family counts for itself.
    book.addEach('D', {table11SkewerPlate}, {{table11skewerShimla}, {table11skewerJowar}, {table11skewerOnion}});

    const Key r1 = table11Rice1, r2 = table11Rice2, r3 = table11Rice3;
    // The 7 open blocks give 224 plates and the other 12 give 288, which is 512 in all. The order
    // of the blocks sets the ids: the first ends at T11_C32, and the second starts at T11_C33.
    const SushiBlock blocks[] = {
        {{r1},         {r1}, true},
        {{r2},         {r2}, true},
        {{r3},         {r3}, true},
        {{r1, r2},     {r1}, true},
        {{r1, r2},     {r2}},
        {{r1, r3},     {r1}, true},
        {{r1, r3},     {r3}},
        {{r2, r3},     {r2}, true},
        {{r2, r3},     {r3}},
        {{r1, r2, r3}, {r1}, true},
        {{r1, r2, r3}, {r2}},
        {{r1, r2, r3}, {r3}},
        {{r1, r2},     {r2, r1}},
        {{r3, r2},     {r2, r3}},
        {{r1, r3},     {r1, r3}},
        {{r1, r2, r3}, {r2, r1}},
        {{r1, r2, r3}, {r3, r1}},
        {{r1, r2, r3}, {r3, r2}},
        {{r1, r2, r3}, {r3, r2, r1}},
    };
    for (const SushiBlock& block : blocks)
        addSushi(book, block);

    // T11_C513 to T11_C516 are ids without a dish. No level orders them.
    book.addEach('C', {}, AddOnSets(4));
    return book;
}

RecipeBook table12Recipes() {
    RecipeBook book(12, "Garbage");
    // Slice is numbered before steak but stacked after it: T12_A7 is the plate and egg, then
    // steak, then slice.
    book.addEach('A', {table12EggPlate, table12Egg},
                 stackedAs({table12Fries, table12Steak, table12Slice},
                           anyOf({table12Fries, table12Slice, table12Steak})));
    book.addEach('B', {table12CakePlate, table12Cake}, anyOf({table12Chocolate, table12Berries, table12CakeIceCream}));
    book.addEach('C', {table12BrownyPlate, table12Browny},
                 stackedAs({table12Cherry, table12Waffer, table12BrownyIceCream},
                           anyOf({table12Cherry, table12BrownyIceCream, table12Waffer})));
    book.addEach('D', {table12PendermuertoPlate, table12Pendermuerto}, anyOf({table12Cream, table12Fruit}));
    return book;
}

RecipeBook table13Recipes() {
    RecipeBook book(13, "Garbage");
    book.addEach('A', {table13ShelvePlate, table13Shel_Cover, table13Shelve},
                 anyOf({table13Musturd, table13Salad, table13Shimla}));
    book.addEach('B', {table13CupCakePlate, table13CupCake}, anyOf({table13CC_Musturd, table13Cream, table13Chicken}));
    book.add('C', {table13PiePlate, table13Pie});
    book.add('D', {table13Juice});
    return book;
}

RecipeBook table14Recipes() {
    const Key egg = table14Egg, sauce = table14MusturdSauce, herbs = table14Herbs;
    const Key onion = table14Onion, bread = table14Bread, mushroom = table14Mishroom;
    AddOnSets sides = anyOf({egg, sauce, herbs, onion, bread, mushroom});
    // Each pair allows none or one of its two, so the 64 subsets shrink to 36. The next step drops
    // four more, those of sauce with one from each pair, and leaves T14_A1 to T14_A32.
    sides = withAtMostOneOf({herbs, bread}, withAtMostOneOf({onion, mushroom}, sides));
    // A steak with three or more sides always has the egg among them.
    std::erase_if(sides, [&](const Ingredients& set) { return set.size() >= 3 && !holds(set, egg); });

    RecipeBook book(14, "Garbage");
    // Stacking comes after numbering and leaves it alone. Onion is numbered before bread, yet a
    // steak with both lists bread first.
    book.addEach('A', {table14SteakPlate, table14Steaks},
                 stackedAs({egg, sauce, herbs, bread, onion, mushroom}, sides));
    book.addEach('B', {table14IceCreamPlate, table14IceCream}, anyOf({table14Waffer, table14Fruits, table14Chocolate}));
    book.add('C', {table14FruitCake});
    book.add('D', {table14Tea});
    return book;
}
// clang-format on

} // namespace

const RecipeBook* recipeBook(int restaurantIndex) {
    // The first call builds all the books, and they last until the program ends. Their order here
    // is the restaurant index, so table1Recipes must stay at 0. RecipeBook has no default
    // constructor, so raising restaurantCount without adding a book does not compile.
    static const RecipeBook books[restaurantCount] = {
        table1Recipes(),  table2Recipes(),  table3Recipes(),  table4Recipes(),  table5Recipes(),
        table6Recipes(),  table7Recipes(),  table8Recipes(),  table9Recipes(),  table10Recipes(),
        table11Recipes(), table12Recipes(), table13Recipes(), table14Recipes(),
    };
    return isRestaurantIndex(restaurantIndex) ? &books[restaurantIndex] : nullptr;
}

} // namespace marvoni
