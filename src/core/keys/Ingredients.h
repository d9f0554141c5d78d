// The names of everything that goes into a dish. Kitchen items, recipes and order icons meet only through these.
#pragma once

#include "core/Key.h"

namespace marvoni {
// Gives the foods, sauces, plates and machines of fourteen restaurants an agreed text, as
// compile-time constants without logic. Code on both sides of a match has to use the same
// constant, because a text typed by hand that differs in one letter, blank or capital still
// compiles and then fails to match. The number in a constant's name tells its restaurant, which
// keeps table1Tomato and table3Tomato apart. The texts follow no single pattern from group to
// group, so take a text from its constant instead of building it from parts.
inline namespace GameConstants {

// clang-format off
// Restaurant 1
inline constexpr Key table1SteakPlate = "TABLE1_STEAK_PLATE";
// A plate has a key of its own beside the food's. TABLE1_TIKKA is also the beginning of
// TABLE1_TIKKA_PLATE, so compare whole texts: a test on how a text begins would take the plate for
// the food.
inline constexpr Key table1TikkaPlate = "TABLE1_TIKKA_PLATE";
inline constexpr Key table1Steak = "TABLE1_STEAK";
inline constexpr Key table1Tikka = "TABLE1_TIKKA";
inline constexpr Key table1Cucumber = "TABLE1_CUCUMBER";
inline constexpr Key table1Tomato = "TABLE1_TOMATO";
inline constexpr Key table1RedSauce = "TABLE1_RED_SAUCE";
inline constexpr Key table1BrownSauce = "TABLE1_BROWN_SAUCE";
inline constexpr Key table1Juice = "TABLE1_JUICE";
inline constexpr Key table1Cake = "TABLE1_CAKE";

// Restaurant 2
inline constexpr Key table2Cucumber = "TABLE2_CUCUMBER";
inline constexpr Key table2Onion = "TABLE2_ONION";
// The name puts sauce first and the text puts white first, so a search for one form does not find
// the other.
inline constexpr Key table2SauceWhite = "TABLE2_WHITE_SAUCE";
inline constexpr Key table2Pasta = "TABLE2_PASTA";
inline constexpr Key table2Lobster = "TABLE2_LOBSTER";
inline constexpr Key table2Octopus = "TABLE2_OCTOPUS";
inline constexpr Key table2VegiCup = "TABLE2_VEGI_CUP";
inline constexpr Key table2Juice = "TABLE2_JUICE";
// This text and the next end in PALTE. Adding _PLATE to TABLE2_OCTOPUS gives a text that matches
// neither, so refer to the plate through its constant.
inline constexpr Key table2OcopusPlate = "TABLE2_OCTOPUS_PALTE";
inline constexpr Key table2LobsterPlate = "TABLE2_LOBSTER_PALTE";

// Restaurant 3
inline constexpr Key table3Juice = "TABLE3_JUICE";
inline constexpr Key table3Soup = "TABLE3_SOUP";
inline constexpr Key table3Empanada = "TABLE3_EMPANADA";
inline constexpr Key table3GreenSauce = "TABLE3_GREEN_SAUCE";
inline constexpr Key table3RedSauce = "TABLE3_RED_SAUCE";
inline constexpr Key table3Chicken = "TABLE3_CHICKEN";
inline constexpr Key table3Corn = "TABLE3_CORN";
inline constexpr Key table3Tomato = "TABLE3_TOMATO";
inline constexpr Key table3Pie = "TABLE3_PIE";
inline constexpr Key table3IceCream = "TABLE3_ICE_CREAM";
inline constexpr Key table3Pista = "TABLE3_PISTA";
inline constexpr Key table3Mango = "TABLE3_MANGO";
inline constexpr Key table3Strawberry = "TABLE3_STRAWBERRY";
inline constexpr Key table3SoupPlate = "TABLE3_SOUP_PLATE";
inline constexpr Key table3EmpanadaPlate = "TABLE3_EMPANADA_PLATE";
inline constexpr Key table3Cream = "TABLE3_CREAM";
// A combination is a third key, independent of its two parts. Joining the texts of table3Pie and
// table3Mango would give TABLE3_PIETABLE3_MANGO, not TABLE3_PIE_MANGO, so code that combines them
// has to name this constant.
inline constexpr Key table3PieMango = "TABLE3_PIE_MANGO";
inline constexpr Key table3PieStrawberry = "TABLE3_PIE_STRAWBERRY";

// Restaurant 4
inline constexpr Key table4Cofee = "TABLE4_COFEE";
inline constexpr Key table4Pestries = "TABLE4_PESTRIES";
inline constexpr Key table4PineApple = "TABLE4_PINE_APPLE";
// Restaurant 3 spells this fruit STRAWBERRY. Exchanging TABLE3 for TABLE4 in that text therefore
// does not lead to this key.
inline constexpr Key table4Strabery = "TABLE4_STRABERY";
inline constexpr Key table4MangoCakeFlavour = "TABLE4_MANGO_CAKE_FLAVOUR";
inline constexpr Key table4ChoclateCakeFlavour = "TABLE4_CHOCLATE_CAKE_FLAVOUR";
inline constexpr Key table4CreamCake = "TABLE4_CREAM_CAKE";
inline constexpr Key table4BerriesCake = "TABLE4_BERRIES_CAKE";
inline constexpr Key table4StraberyDonutFlavour = "TABLE4_STRABERY_DONUT_FLAVOUR";
// Flavours are kept apart by what they go on: mango for a donut is this key, mango for a cake is
// table4MangoCakeFlavour. Swapping them compiles but names a different ingredient.
inline constexpr Key table4MangoDonutFlavour = "TABLE4_MANGO_DONUT_FLAVOUR";
inline constexpr Key table4ChoclateDonutFlavour = "TABLE4_CHOCLATE_DONUT_FLAVOUR";
inline constexpr Key table4Coconut = "TABLE4_COCONUT";
inline constexpr Key table4Sparkle = "TABLE4_SPARKLE";
inline constexpr Key table4RedSparkle = "TABLE4_RED_SPARKLE";
inline constexpr Key table4Donut = "TABLE4_DONUT";
inline constexpr Key table4Cookies = "TABLE4_COOKIES";
inline constexpr Key table4CakePlate = "TABLE4_CAKE_PLATE";
inline constexpr Key table4DonutPlate = "TABLE4_DONUT_PLATE";
// Separate from table4DonutPlate, whose whole text is the beginning of this one. Matching by
// beginning would confuse the two.
inline constexpr Key table4DonutPlateFront = "TABLE4_DONUT_PLATE_FRONT";
inline constexpr Key table4Cake = "TABLE4_CAKE";

// Restaurant 5
inline constexpr Key table5Noodles = "TABLE5_NOODLES";
inline constexpr Key table5Takoyaki = "TABLE5_TAKOYAKI";
inline constexpr Key table5Egg = "TABLE5_EGG";
inline constexpr Key table5Corn = "TABLE5_CORN";
inline constexpr Key table5Chicken = "TABLE5_CHICKEN";
inline constexpr Key table5Dango = "TABLE5_DANGO";
inline constexpr Key table5BlackSeed = "TABLE5_BLACKSEED";
inline constexpr Key table5MapleSyrup = "TABLE5_MAPLE_SYRUP";
// The name has a small s after the number, unlike its neighbours, while the text is in capitals
// like theirs.
inline constexpr Key table5strabery = "TABLE5_STRABERY";
inline constexpr Key table5GreenSauce = "TABLE5_GREEN_SAUCE";
inline constexpr Key table5RedSauce = "TABLE5_RED_SAUCE";
inline constexpr Key table5GreenLever = "TABLE5_GREEN_LEVER";
// The text has NOODLE in the singular, though the food is TABLE5_NOODLES. Adding _PLATE to the
// food's text works for table5Dango but would give TABLE5_NOODLES_PLATE here, which is not this
// key.
inline constexpr Key table5NoodlesPlate = "TABLE5_NOODLE_PLATE";
inline constexpr Key table5TakoyakiPlate = "TABLE5_TAKOYAKI_PLATE";
inline constexpr Key table5DangoPlate = "TABLE5_DANGO_PLATE";
inline constexpr Key table5Juice = "TABLE5_JUICE";

// Restaurant 6
inline constexpr Key table6Rice1 = "TABLE6_RICE1";
inline constexpr Key table6Crabs = "TABLE6_CRABS";
inline constexpr Key table6Mussels = "TABLE6_MUSSELS";
inline constexpr Key table6Shrimps = "TABLE6_SHRIMPS";
inline constexpr Key table6Chilli = "TABLE6_CHILLI";
inline constexpr Key table6Lemon = "TABLE6_LEMON";
inline constexpr Key table6RiceAdon = "TABLE6_RICEADON";
inline constexpr Key table6CuttleFish = "TABLE6_CUTTLEFISH";
inline constexpr Key table6CuttleFishPlate = "TABLE6_CUTTLEFISH_PLATE";
// The plate's text has no digit, while the rice itself is TABLE6_RICE1, so neither text can be
// derived from the other by adding or cutting _PLATE.
inline constexpr Key table6RicePlate = "TABLE6_RICE_PLATE";
inline constexpr Key table6RedSauce = "TABLE6_RED_SAUCE";
inline constexpr Key table6WhiteSauce = "TABLE6_WHITE_SAUCE";
inline constexpr Key table6RedFlavour = "TABLE6_RED_FLAVOUR";
inline constexpr Key table6PurpleFlavour = "TABLE6_PURPLE_FLAVOUR";
inline constexpr Key table6Banana = "TABLE6_BANANA";
inline constexpr Key table6Berries = "TABLE6_BERRIES";
inline constexpr Key table6Strabery = "TABLE6_STRABERY";
inline constexpr Key table6Coconut = "TABLE6_COCONUT";
inline constexpr Key table6Ice = "TABLE6_ICE";
inline constexpr Key table6IceCup = "TABLE6_ICE_CUP";

// Restaurant 7
inline constexpr Key table7Wafers = "TABLE7_WAFERS";
inline constexpr Key table7FlowerChoco = "TABLE7_FLOWER_CHOCO";
inline constexpr Key table7Banana = "TABLE7_BANANA";
// The text leaves out the wafer and is also the beginning of the texts of table7CakeChocolate and
// table7IceCreamChocolate, so it too needs a comparison of the whole text.
inline constexpr Key table7ChocolateWafer = "TABLE7_CHOCOLATE";
inline constexpr Key table7Cake = "TABLE7_CAKE";
// For the three cakes with an addition, the name has Cake first and the text has it last:
// table7CakeIceCream stands for TABLE7_ICECREAM_CAKE.
inline constexpr Key table7CakeIceCream = "TABLE7_ICECREAM_CAKE";
inline constexpr Key table7CakeFruit = "TABLE7_FRUIT_CAKE";
inline constexpr Key table7CakeChocolate = "TABLE7_CHOCOLATE_CAKE";
inline constexpr Key table7IceCream_Mango = "TABLE7_MANGO_ICECREAM_1";
inline constexpr Key table7IceCream_Pista = "TABLE7_PISTA_ICECREAM_2";
// Mind the underscore: table7IceCream_Strabery ends in _3, while table7IceCreamStrabery below is
// the same text without that ending. Both names compile in the same place, so a slip between them
// shows up only as a failed match.
inline constexpr Key table7IceCream_Strabery = "TABLE7_STRABERY_ICECREAM_3";
inline constexpr Key table7IceCreamBerries = "TABLE7_BERRIES_ICECREAM";
inline constexpr Key table7IceCreamCandies = "TABLE7_CANDIES_ICECREAM";
// The small i and the absent underscore are part of the text. A comparison that respects case will
// not accept an all-capitals form.
inline constexpr Key table7IceCreamChocolate = "TABLE7_CHOCOLATEiCECREAM";
inline constexpr Key table7IceCreamPineApple = "TABLE7_PINEAPPLE_ICECREAM";
inline constexpr Key table7IceCreamStrabery = "TABLE7_STRABERY_ICECREAM";
inline constexpr Key table7IceCreamWafers = "TABLE7_WAFER_ICECREAM";
inline constexpr Key table7MilkJug = "TABLE7_MILK_JUG";
inline constexpr Key table7MilkGlass = "TABLE7_MILK_GLASS";
inline constexpr Key table7IceCreamMachine = "TABLE7_ICECREAM_MACHINE";
inline constexpr Key table7IceCreamPlate = "TABLE7_ICECREAM_PLATE";
inline constexpr Key table7WaferPlate = "TABLE7_WAFR_PLATE";
inline constexpr Key table7CakePlate = "TABLE7_CAKE_PLATE";

// Restaurant 8
inline constexpr Key table8Berries = "TABLE8_BERRIES";
// Upper and lower case are mixed inside this text, so copy the constant, not a tidied spelling.
inline constexpr Key table8ChocolateIcecream = "TABLE8_cHOCOLATEiCEcREAM";
inline constexpr Key table8ConeMaker = "TABLE8_CONEMAKER";
// This short text begins those of both table8ConeMaker and table8ConePlate, so the cone, its maker
// and its plate can be told apart only by the full text.
inline constexpr Key table8Cone = "TABLE8_CONE";
inline constexpr Key table8Egg = "TABLE8_EGG";
inline constexpr Key table8GolGappy = "TABLE8_GOLGAPPY";
inline constexpr Key table8GolGappy_Plate = "TABLE8_GOLGAPPY_PLATE";
inline constexpr Key table8GoulashSoup = "TABLE8_GOULASHSOUPCOIN";
// From here some texts of this group have a blank where others have an underscore. SOUP PLATE and
// CONE_PLATE, for example, follow different forms.
inline constexpr Key table8soupPlate = "TABLE8_SOUP PLATE";
inline constexpr Key table8GoulashSoupMaker = "TABLE8_SOUPMAKER";
inline constexpr Key table8ConePlate = "TABLE8_CONE_PLATE";
inline constexpr Key table8IceCreamFreezer = "TABLE8_FREEZER";
inline constexpr Key table8IceCreamScope = "TABLE8_ICECREAMSCOPE";
inline constexpr Key table8JuiceGlass = "TABLE8_JUICE_GLASS";
// The text says just MACHINE, without the juice, so the name tells more than the text does when
// the text turns up in a log or a debugger.
inline constexpr Key table8JuiceMachine = "TABLE8_MACHINE";
inline constexpr Key table8MangoIceCream = "TABLE8_MANGO ICECREAM";
inline constexpr Key table8PistaIcecram = "TABLE8_PISTASHO ICECREAM";
inline constexpr Key table8Pomengrante = "TABLE8_POMENGRANTE";
inline constexpr Key table8SprinklesCone = "TABLE8_SPRINKLES CONE";
inline constexpr Key table8Sprinkles = "TABLE8_SPRINKLES";
inline constexpr Key table8StraberyIceCream = "TABLE8_STRABERY ICECREAM";
inline constexpr Key table8Strabery = "TABLE8_STRABERY";
inline constexpr Key table8VanileIcecream = "TABLE8_VANILA";

// Restaurant 9
inline constexpr Key table9Rice = "Table9 Rice";
// Restaurant 9 changes the form: capital T, small letters and a blank after the number. Code that
// splits a text at its first underscore finds none in this group.
inline constexpr Key table9RicePlates = "Table9 RicePlates";
inline constexpr Key table9Curry = "Table9 Curry";
inline constexpr Key table9MeatBall = "Table9 MeatBalls";
inline constexpr Key table9Salwa = "Table9 Salwa";
// The text drops the word Salad, as does the tomato one below, whereas the salads of restaurant 10
// keep it.
inline constexpr Key table9OnionSalad = "Table9 Onion";
inline constexpr Key table9TomatoSalad = "Table9 Tomato";
inline constexpr Key table9Kitchup = "Table9 Kitchup";
inline constexpr Key table9Mustard = "Table9 Mustard";
inline constexpr Key table9HotDog = "Table9 HotDog";
inline constexpr Key table9HotDogPlate = "Table9 HotDog Plate";
inline constexpr Key table9HotDogBread = "Table9 HotDog Bread";
// The hot dog's four texts grow out of one another: HotDog, HotDog Bread, HotDog Bread Back, and
// HotDog Plate beside them. A test on the beginning would accept this key as the bread or the hot
// dog.
inline constexpr Key table9HotDogBreadBack = "Table9 HotDog Bread Back";
inline constexpr Key table9Fries = "Table9 Fries";
inline constexpr Key table9Detox = "Table9 Detox";

// Restaurant 10
inline constexpr Key table10Roti = "Table10_Roti";
// The form changes again, to an underscore after the number. If case is ignored, a search for
// TABLE1 also hits Table10, so include the separator when looking for restaurant 1.
inline constexpr Key table10RotiPlate = "Table10_RotiPlate";
inline constexpr Key table10Shrimps = "Table10_Shrimps";
inline constexpr Key table10Meat = "Table10_Meat";
inline constexpr Key table10MeatSalad = "Table10_MeatSalad";
inline constexpr Key table10OrangeSalad = "Table10_OrangeSalad";
inline constexpr Key table10BerrySalad = "Table10_BerrySalad";
inline constexpr Key table10BrocolySalad = "Table10_BrocolySalad";
inline constexpr Key table10Juice = "Table10_Juice";
inline constexpr Key table10MeatPlate = "Table10_MeatPlate";
inline constexpr Key table10Eggs = "Table10_Eggs";

// Restaurant 11
inline constexpr Key table11Tea = "Table11 Tea";
// The three skewer texts have a blank inside Table 11, while the tea and the shrimps have Table11.
// Filtering by the beginning Table11 would leave the skewers out.
inline constexpr Key table11skewerShimla = "Table 11 Shimla Mirch";
inline constexpr Key table11skewerOnion = "Table 11 Shimla Onion";
inline constexpr Key table11skewerJowar = "Table 11 Shimla jowar";
inline constexpr Key table11Shrimps = "Table11 Shrimps";
inline constexpr Key table11ShimeSaba = "Table11 Shimesaba";
// Starts with a small t, unlike the other texts of this group that carry the restaurant's number.
inline constexpr Key table11Salmon = "table11 Salmon";
inline constexpr Key table11WasabiPast = "Table11 Wasabi";
inline constexpr Key table11Pickle = "Table11 pickle";
inline constexpr Key table11Brinjal = "Table11 Brinjal";
inline constexpr Key table11BrinjalPlate = "Table11 Brinjal Plate";
inline constexpr Key table11Vinegar = "Table11 Vinegar";
inline constexpr Key table11Omellate = "Table11 Omellate";
inline constexpr Key table11Rice1 = "Table11 Rice1";
inline constexpr Key table11Rice2 = "Table11 Rice2";
// The three rice keys differ in the final digit alone, and that digit is part of the text, not a
// quantity.
inline constexpr Key table11Rice3 = "Table11 Rice3";
// This text and the next two carry no restaurant number. Nothing in them keeps them apart from
// another restaurant's keys, so a new key elsewhere must not reuse Sushi Plate, Skewer Plate or
// Tomato Sauce.
inline constexpr Key table11SushiPlate = "Sushi Plate";
inline constexpr Key table11SkewerPlate = "Skewer Plate";
inline constexpr Key table11TomatoSauce = "Tomato Sauce";

// Restaurant 12
inline constexpr Key table12Egg = "table12Egg_";
// Texts now start with a small letter and end in an underscore. The ending is part of the key, and
// it means table12Cake_ is no longer the beginning of table12CakePlate_.
inline constexpr Key table12Fries = "table12Fries_";
inline constexpr Key table12Steak = "table12Steak_";
inline constexpr Key table12Slice = "table12Slice_";
inline constexpr Key table12Cake = "table12Cake_";
inline constexpr Key table12Berries = "table12Berries_";
inline constexpr Key table12Chocolate = "table12Chocolate_";
inline constexpr Key table12CakeIceCream = "table12CakeIceCream_";
inline constexpr Key table12Browny = "table12Browny_";
inline constexpr Key table12Cherry = "table12Cherry_";
inline constexpr Key table12Waffer = "table12Waffer_";
// The text has Brown where the name has Browny, so it does not begin like table12Browny_.
inline constexpr Key table12BrownyIceCream = "table12BrownIceCream_";
inline constexpr Key table12Pendermuerto = "table12Panermuerto_";
inline constexpr Key table12Cream = "table12Cream_";
inline constexpr Key table12Fruit = "table12Fruit_";
inline constexpr Key table12EggPlate = "table12EggPlate_";
inline constexpr Key table12CakePlate = "table12CakePlate_";
inline constexpr Key table12BrownyPlate = "table12BrownyPlate_";
// The plate's text has Pandermuerto and the food's has Panermuerto. Cutting Plate out of this text
// does not give the food's key.
inline constexpr Key table12PendermuertoPlate = "table12PandermuertoPlate_";

// Restaurant 13
inline constexpr Key table13Juice = "table13Juice_";
inline constexpr Key table13Pie = "table13Pie_";
inline constexpr Key table13Shelve = "table13Shelve_";
// Here the closing underscore does not help: table13Shelve_ is the beginning of
// table13Shelve_Cover_, so the two still need a full comparison.
inline constexpr Key table13Shel_Cover = "table13Shelve_Cover_";
inline constexpr Key table13Musturd = "table13Musturd_";
inline constexpr Key table13Salad = "table13Salad_";
inline constexpr Key table13Shimla = "table13Shimla_";
inline constexpr Key table13CupCake = "table13CupCake_";
// A different key from table13Musturd above; the CC_ in the middle is what separates them.
inline constexpr Key table13CC_Musturd = "table13CC_Musturd_";
inline constexpr Key table13Chicken = "table13Chicken_";
inline constexpr Key table13Cream = "table13Cream_";
inline constexpr Key table13ShelvePlate = "table13ShelvePlate_";
inline constexpr Key table13PiePlate = "table13PiePlate_";
inline constexpr Key table13JuicePlate = "table13JuicePlate_";
inline constexpr Key table13CupCakePlate = "table13CupCakePlate_";

// Restaurant 14
inline constexpr Key table14Tea = "table14Tea_";
inline constexpr Key table14FruitCake = "table14FruitCake_";
inline constexpr Key table14MusturdSauce = "table14MusturdSauce_";
inline constexpr Key table14Onion = "table14Onion_";
inline constexpr Key table14Mishroom = "table14Mishroom_";
inline constexpr Key table14Bread = "table14Bread_";
inline constexpr Key table14Egg = "table14Egg_";
inline constexpr Key table14Herbs = "table14Herbs_";
inline constexpr Key table14Steaks = "table14Steaks_";
inline constexpr Key table14IceCream = "table14IceCream_";
inline constexpr Key table14Waffer = "table14Waffer_";
inline constexpr Key table14Fruits = "table14Fruits_";
inline constexpr Key table14Chocolate = "table14Chocolate_";
// Steak is singular here and plural in table14Steaks_, so plate and food have to be paired by
// their constants.
inline constexpr Key table14SteakPlate = "table14SteakPlate_";
inline constexpr Key table14IceCreamPlate = "table14IceCreamPlate_";
// clang-format on

} // namespace GameConstants
} // namespace marvoni
