// Saved keys of the kitchen upgrades. Each holds how many were bought, 0 to 2.
#pragma once

#include "core/Key.h"

namespace marvoni {
// Names the slots in which the kitchen upgrades are saved. The quoted text identifies a saved
// count, not the C++ name: a constant can be renamed if its users follow, but a changed text no
// longer finds the count stored under the old one. The inline namespace lets code in marvoni use
// the names unqualified, and GameConstants::name works as well, so a name must not clash with
// anything declared directly in marvoni. Being inline constexpr, a constant stays one object
// however many sources include the header.
inline namespace GameConstants {

// clang-format off
// Joined to a machine's key, it names the level of the price card of that machine's product.
inline constexpr Key coinsUpgraded = "COINS_UPGRADED_";

// Restaurant 1
inline constexpr Key upgradeTable1Steak = "UPGRADE_TABLE_1_STEAK_";
// Tikka owns three separate counts, this one, its stoves and its plates, so raising one leaves the
// other two as they are.
inline constexpr Key upgradeTable1Tikka = "UPGRADE_TABLE_1_TIKKA_";
// The text says PATTY where the C++ name says Steak, and the plates of the same dish say STEAK.
// Searching saved data for STEAK therefore does not show this count.
inline constexpr Key unlockTable1SteakStoves = "UNLOCK_TABLE_1_PATTY_STOVE_";
inline constexpr Key unlockTable1TikkaStoves = "UNLOCK_TABLE_1_TIKKA_STOVE_";
// This text and the next lack the 1 that the others of this restaurant carry after TABLE_, so the
// restaurant cannot be read from the text alone.
inline constexpr Key upgradeTable1SaladTomato = "UPGRADE_TABLE_SALAD_TOMATO_";
inline constexpr Key upgradeTable1SaladLettuce = "UPGRADE_TABLE_SALAD_LETTUCE_";
inline constexpr Key upgradeTable1SauceRed = "UPGRADE_TABLE_1_SAUCE_RED_";
inline constexpr Key upgradeTable1SauceBrown = "UPGRADE_TABLE_1_SAUCE_BROWN_";
// A machine's text is also joined with coinsUpgraded to name a price card level, so changing it
// would lose touch with two values, the count and that level.
inline constexpr Key upgradeTable1JuicerMachine = "UPGRADE_TABLE_1_JUICER_MACHINE_";
inline constexpr Key upgradeTable1CakeMaker = "UPGRADE_TABLE_1_CAKE_MAKER_";
// An unlock key holds a count from 0 to 2 like the upgrade keys, not a yes or no. Code that only
// tests for nonzero cannot tell one purchase from two.
inline constexpr Key unlockTable1SteakPlates = "UNLOCK_TABLE_1_STEAK_PLATES_";
inline constexpr Key unlockTable1TikkaPlates = "UNLOCK_TABLE_1_TIKKA_PLATES_";

// Restaurant 2
inline constexpr Key upgradeTable2SaladCucumber = "UPGRADE_TABLE_2_SALAD_CUCUMBER_";
inline constexpr Key upgradeTable2SaladOnion = "UPGRADE_TABLE_2_SALAD_ONION_";
inline constexpr Key upgradeTable2SauceWhite = "UPGRADE_TABLE_2_SAUCE_WHITE_";
// Code has to write Pata while the saved text reads PASTA; the two spellings are independent of
// each other.
inline constexpr Key upgradeTable2Pata = "UPGRADE_TABLE_2_PASTA_";
inline constexpr Key upgradeTable2Lobster = "UPGRADE_TABLE_2_LOBSTER_";
inline constexpr Key upgradeTable2Octopus = "UPGRADE_TABLE_2_OCTOPUS_";
inline constexpr Key upgradeTable2Jug = "UPGRADE_TABLE_2_JUG_";
inline constexpr Key upgradeTable2VegiCupMaker = "UPGRADE_TABLE_2_VEGI_CUP_MAKER_";
// Lobster and octopus follow one pattern of dish, stove and plates, which makes six counts for the
// two.
inline constexpr Key unlockTable2LobsterStoves = "UNLOCK_TABLE_2_LOBSTER_STOVE_";
inline constexpr Key unlockTable2OctopusStoves = "UNLOCK_TABLE_2_OCTOPUS_STOVE_";
inline constexpr Key unlockTable2LobsterPlates = "UNLOCK_TABLE_2_LOBSTER_PLATES_";
inline constexpr Key unlockTable2OctopusPlates = "UNLOCK_TABLE_2_OCTOPUS_PLATES_";

// Restaurant 3
inline constexpr Key upgradeTable3Cream = "UPGRADE_TABLE_3_CREAM_";
// UPGRADE_TABLE_3_PIE_MANGO_ and the UPGRADE_TABLE_3_MANGO_ further down are two counts, and
// strawberry is doubled in the same way. Dropping PIE from the text would merge them.
inline constexpr Key upgradeTable3PieMango = "UPGRADE_TABLE_3_PIE_MANGO_";
inline constexpr Key upgradeTable3PieStrawberry = "UPGRADE_TABLE_3_PIE_STRAWBERRY_";
// Restaurant 5 sells corn too. Only the table part, TABLE_3_ here and TABLE5_ there, keeps the two
// counts apart.
inline constexpr Key upgradeTable3Corn = "UPGRADE_TABLE_3_CORN_";
inline constexpr Key upgradeTable3Tomato = "UPGRADE_TABLE_3_TOMATO_";
// This text is also the opening of UPGRADE_TABLE_3_CHICKEN_STEAMER_, so keys have to be matched
// whole: a match by prefix would take the steamer for the chicken.
inline constexpr Key upgradeTable3Chicken = "UPGRADE_TABLE_3_CHICKEN_";
inline constexpr Key upgradeTable3Juicer = "UPGRADE_TABLE_3_JUICER_MACHINE_";
inline constexpr Key upgradeTable3IceCreamMaker = "UPGRADE_TABLE_3_ICE_CREAM_MAKER_";
// The empanada's keys do not stand together: the plates are here, the dish and its fryer come
// after the soup. The order of the rows has no effect, since no text depends on another.
inline constexpr Key unlockTable3EmpanadaPlates = "UNLOCK_TABLE_3_EMPANADA_PLATES_";
inline constexpr Key unlockTable3SoupStoves = "UNLOCK_TABLE_3_SOUP_STOVE_";
inline constexpr Key upgradeTable3Soup = "UPGRADE_TABLE_3_SOUP_";
inline constexpr Key unlockTable3SoupPlates = "UNLOCK_TABLE_3_SOUP_PLATES_";
inline constexpr Key upgradeTable3Empanada = "UPGRADE_TABLE_3_EMPANADA_";
inline constexpr Key unlockTable3EmpanadaFryer = "UNLOCK_TABLE_3_EMPANADA_FRYER_";
inline constexpr Key upgradeTable3ChickenSteamer = "UPGRADE_TABLE_3_CHICKEN_STEAMER_";
// The colour stands before SAUCE here but after it in restaurants 1 and 2, as in SAUCE_RED and
// SAUCE_WHITE. A text therefore cannot be put together from a table number and an ingredient; use
// the constant.
inline constexpr Key upgradeTable3GreenSauce = "UPGRADE_TABLE_3_GREEN_SAUCE_";
inline constexpr Key upgradeTable3RedSauce = "UPGRADE_TABLE_3_RED_SAUCE_";
inline constexpr Key upgradeTable3PieMaker = "UPGRADE_TABLE_3_PIE_MAKER_";
inline constexpr Key upgradeTable3Pista = "UPGRADE_TABLE_3_PISTA_";
inline constexpr Key upgradeTable3Mango = "UPGRADE_TABLE_3_MANGO_";
inline constexpr Key upgradeTable3Strawberry = "UPGRADE_TABLE_3_STRAWBERRY_";

// Restaurant 4
inline constexpr Key upgradeTable4CoffeMachine = "UPGRADE_TABLE_4_COFFEE_MACHINE_";
inline constexpr Key upgradeTable4CookiesOven = "UPGRADE_TABLE_4_COOKIES_OVEN_";
// The cup and the machine are counted apart, and the text names the cup where the C++ name does
// not.
inline constexpr Key upgradeTable4Coffe = "UPGRADE_TABLE_4_COFFEE_CUP_";
inline constexpr Key upgradeTable4Cake = "UPGRADE_TABLE_4_CAKE_";
// This text ends without the underscore that the others of this restaurant have. The ending
// belongs to the key, so adding one would name a different count.
inline constexpr Key upgradeTable4CakeCream = "UPGRADE_TABLE_4_CAKE_CREAM";
inline constexpr Key upgradeTable4Donut = "UPGRADE_TABLE_4_Donut_";
inline constexpr Key upgradeTable4Coconut = "UPGRADE_TABLE_4_Coconut_";
inline constexpr Key upgradeTable4Sparkle = "UPGRADE_TABLE_4_Sparkle_";
inline constexpr Key upgradeTable4RedSparkle = "UPGRADE_TABLE_4_RedSparkle_";
// The saved name is spelled unlike the constant and has to be kept letter for letter.
inline constexpr Key upgradeTable4Pestries = "UPGRADE_TABLE_4_PESTREIS_";
inline constexpr Key unlockTable4DonutFryer = "UNLOCK_TABLE_4_Donut_FRYER_";
// Flavour is part of this text and of the mango cake's but not of the strawberry cake's, while all
// three donut texts have it. A loop that builds the texts from parts would miss one.
inline constexpr Key upgradeTable4CakeChoclateFlavour = "UPGRADE_TABLE_4_CakeChoclateFlavour_";
inline constexpr Key upgradeTable4CakeMangoFlavour = "UPGRADE_TABLE_4_CakeMangoFlavour_";
inline constexpr Key upgradeTable4CakeStrabery = "UPGRADE_TABLE_4_CakeStrabery_";
inline constexpr Key upgradeTable4Cookies = "UPGRADE_TABLE_4_COOKIES_";
inline constexpr Key upgradeTable4DonutChoclateFlavour = "UPGRADE_TABLE_4_DonutChoclateFlavour_";
inline constexpr Key upgradeTable4DonutMangoFlavour = "UPGRADE_TABLE_4_DonutMangoFlavour_";
inline constexpr Key upgradeTable4DonutStraberyFlavour = "UPGRADE_TABLE_4_DonutStraberyFlavour_";
inline constexpr Key upgradeTable4CakePineApple = "UPGRADE_TABLE_4_CAKE_PINEAPPLE_";
// Neither the constant's spelling nor a search for BERRIES leads to this text; only the row itself
// links them.
inline constexpr Key upgradeTable4CakeBerries = "UPGRADE_TABLE_4_CAKE_Barriew_";
inline constexpr Key unlockTable4CakePlates = "UNLOCK_TABLE_4_CAKE_PLATES_";
inline constexpr Key unlockTable4DonutPlates = "UNLOCK_TABLE_4_Donut_PLATES_";
inline constexpr Key unlockTable4CakeStoves = "UNLOCK_TABLE_4_CAKE_STOVE_";

// Restaurant 5
inline constexpr Key upgradeTable5Chicken = "UPGRADE_TABLE5_CHICKEN_";
inline constexpr Key upgradeTable5Egg = "UPGRADE_TABLE5_EGG_";
inline constexpr Key upgradeTable5EggBoiler = "UPGRADE_TABLE5_EGG_BOILER_";
inline constexpr Key upgradeTable5Corn = "UPGRADE_TABLE5_CORN_";
inline constexpr Key upgradeTable5GreenSauce = "UPGRADE_TABLE5_GREEN_SAUCE_";
inline constexpr Key upgradeTable5GreenLever = "UPGRADE_TABLE5_GREEN_LEVER_";
inline constexpr Key upgradeTable5RedSauce = "UPGRADE_TABLE5_RED_SAUCE_";
// This text and the next three end without an underscore. Anything appended has to bring its own
// separator: a 1 would give UPGRADE_TABLE5_STRABERY1 here, but UPGRADE_TABLE5_GREEN_SAUCE_1 for
// the green sauce.
inline constexpr Key upgradeTable5Strabery = "UPGRADE_TABLE5_STRABERY";
inline constexpr Key upgradeTable5BlackSeeds = "UPGRADE_TABLE5_BLACKSEED";
inline constexpr Key upgradeTable5Noodles = "UPGRADE_TABLE5_NOODLES";
inline constexpr Key upgradeTable5Dango = "UPGRADE_TABLE5_DANGO";
// From here to the end of this restaurant the table is written TABLE_5, where the rows above have
// TABLE5. Gathering the restaurant's counts by a single prefix would find only a part of them.
inline constexpr Key unlockTable5DangoFryer = "UNLOCK_TABLE_5_DANGO_FRYER_";
inline constexpr Key unlockTable5NoodleFryer = "UNLOCK_TABLE_5_Noodle_FRYER_";
// The constant says Fryer and the text STOVE, so a search of the saved names for FRYER finds
// noodles and dango but not takoyaki.
inline constexpr Key unlockTable5TakoyakiFryer = "UNLOCK_TABLE_5_TAKOYAKI_STOVE_";
inline constexpr Key unlockTable5NoodlePlates = "UNLOCK_TABLE_5_NOODLE_PLATES_";
inline constexpr Key unlockTable5TakoyakiPlates = "UNLOCK_TABLE_5_TAKOYAKI_PLATES_";
inline constexpr Key unlockTable5DangoPlates = "UNLOCK_TABLE_5_DANGO_PLATES_";
inline constexpr Key upgradeTable5Takoyaki = "UPGRADE_TABLE_5_TAKOYAKI";
inline constexpr Key upgradeTable5Juicer = "UPGRADE_TABLE_5_JUIECER";
inline constexpr Key upgradeTable5ChickenOven = "UPGRADE_TABLE_5_CHICKENOVEN";
// The text says only SYRUP, so a second syrup in this restaurant would need a longer text to stay
// apart.
inline constexpr Key upgradeTable5MapleSyrup = "UPGRADE_TABLE_5_SYRUP";

// Restaurant 6
inline constexpr Key upgradeTable6Rice1 = "UPGRADE_TABLE_6_RICE1";
inline constexpr Key upgradeTable6Crabs = "UPGRADE_TABLE_6_CRABS_";
inline constexpr Key upgradeTable6Mussels = "UPGRADE_TABLE_6_MUSSELS_";
inline constexpr Key upgradeTable6Shrimps = "UPGRADE_TABLE_6_SHIRIMPS_";
// The text has RICE without the 1 that both the constant and the dish's own text,
// UPGRADE_TABLE_6_RICE1, carry.
inline constexpr Key unlockTable6Rice1Stove = "UNLOCK_TABLE_6_RICE_STOVE_";
inline constexpr Key unlockTable6CuttleFishStove = "UNLOCK_TABLE_6_CUTTLE_FISH_STOVE_";
inline constexpr Key upgradeTable6Chilli = "UPGRADE_TABLE_6_CHILLI_";
inline constexpr Key upgradeTable6Lemon = "UPGRADE_TABLE_6_LEMON_";
inline constexpr Key upgradeTable6RiceAdon = "UPGRADE_TABLE_6_RICEADON_";
// CUTTLEFISH is one word here but CUTTLE_FISH in the stove and plate texts, so no single search
// word finds all three counts.
inline constexpr Key upgradeTable6CuttleFish = "UPGRADE_TABLE_6_CUTTLEFISH_";
inline constexpr Key unlockTable6CuttleFishPlates = "UNLOCK_TABLE_6_CUTTLE_FISH_PLATES_";
inline constexpr Key unlockTable6RicePlates = "UNLOCK_TABLE_6_RICE_PLATES_";
// Ice is spread over three counts: this cup, the ice itself and the ice maker.
inline constexpr Key unlockTable6IceCup = "UNLOCK_TABLE_6_ICE_CUP_";
inline constexpr Key upgradeTable6RedSauce = "UPGRADE_TABLE_6_RED_SAUCE_";
inline constexpr Key upgradeTable6WhiteSauce = "UPGRADE_TABLE_6_WHITE_SAUCE_";
inline constexpr Key upgradeTable6RedFlavour = "UPGRADE_TABLE_6_Red_Flavour_";
inline constexpr Key upgradeTable6PurpleFlavour = "UPGRADE_TABLE_6_Purple_Flavour_";
inline constexpr Key upgradeTable6Banana = "UPGRADE_TABLE_6_Banana_";
inline constexpr Key upgradeTable6Berries = "UPGRADE_TABLE_6_Berries_";
inline constexpr Key upgradeTable6Strabery = "UPGRADE_TABLE_6_Strabery_";
inline constexpr Key upgradeTable6Ice = "UPGRADE_TABLE_6_Ice_";
inline constexpr Key upgradeTable6Coconut = "UPGRADE_TABLE_6_Coconut_";
inline constexpr Key upgradeTable6IceMaker = "UPGRADE_TABLE_6_Ice_Maker_";
inline constexpr Key upgradeTable6RiceMaker = "UPGRADE_TABLE_6_Rice_Maker_";
// Appending Maker_ to the text for ice or coconut gives the text of its maker, but the lemon is
// LEMON_ in one and Lemon_ in the other. Maker keys should therefore not be derived from the
// ingredient's.
inline constexpr Key upgradeTable6LemonMaker = "UPGRADE_TABLE_6_Lemon_Maker_";
inline constexpr Key upgradeTable6CoconutMaker = "UPGRADE_TABLE_6_Coconut_Maker_";

// Restaurant 7
inline constexpr Key upgradeTable7Wafers = "UPGRADE_TABLE7_WAFERS";
inline constexpr Key upgradeTable7FlowerChoco = "UPGRADE_TABLE7_FLAOER_CHOCO";
inline constexpr Key upgradeTable7Banana = "UPGRADE_TABLE7_BANANA";
inline constexpr Key upgradeTable7MilkJug = "UPGRADE_TABLE7_MILK_JUG";
inline constexpr Key upgradeTable7MilkGlass = "UPGRADE_TABLE7_MILK_Glass";
inline constexpr Key upgradeTable7ChocolateWafer = "UPGRADE_TABLE7_CHOCOLATE_WAFFER";
// The unlock texts of this restaurant have no underscore after UNLOCK, so a search for
// UNLOCK_TABLE passes over them.
inline constexpr Key unlockTable7WaferStove = "UNLOCKTABLE7_WAFER_STOVE";
inline constexpr Key unlockTable7WaferPlate = "UNLOCKTABLE7_WAFER_PLATE";
inline constexpr Key unlockTable7IceCreamPlate = "UNLOCKTABLE7_ICECREAM_PLATE";
inline constexpr Key upgradeTable7Cake = "UPGRADE_TABLE7_CAKE";
inline constexpr Key upgradeTable7CakeMachine = "UPGRADE_TABLE7_CAKE_MACHINE";
inline constexpr Key upgradeTable7CakeIceCream = "UPGRADE_TABLE7_CAKE_ICECREAM";
inline constexpr Key upgradeTable7CakeFruit = "UPGRADE_TABLE7_CAKE_FRUIT";
// CHOCOLATE occurs in three texts of this restaurant, with the wafer, the cake and the ice cream,
// and each has its own count.
inline constexpr Key upgradeTable7CakeChocolate = "UPGRADE_TABLE7_CAKE_CHOCOLATE";
inline constexpr Key unlockTable7CakeStove = "UNLOCKTABLE7_CAKE_STOVE";
inline constexpr Key unlockTable7CakePlate = "UNLOCKTABLE7_CAKE_PLATE";
// The text holds just a number, so these rows alone tie 1 to mango, 2 to pista and 3 to strabery.
// Swapping two texts would hand one flavour's purchases to the other.
inline constexpr Key upgradeTable7MangoIceCream1 = "UPGRADE_TABLE7_ICECREAM_1";
inline constexpr Key upgradeTable7PistaIceCream2 = "UPGRADE_TABLE7_ICECREAM_2";
inline constexpr Key upgradeTable7StraberyIceCream3 = "UPGRADE_TABLE7_ICECREAM_3";
inline constexpr Key upgradeTable7IceCreamWaffer = "UPGRADE_TABLE7_ICECREAM_WAFFER";
// From here the topping stands before ICECREAM, while the row above has ICECREAM_WAFFER.
inline constexpr Key upgradeTable7IceCreamCandies = "UPGRADE_TABLE7_CANDIES_ICECREAM";
inline constexpr Key upgradeTable7IceCreamChocolate = "UPGRADE_TABLE7_CHOCOLATE_ICECREAM";
inline constexpr Key upgradeTable7IceCreamPineApple = "UPGRADE_TABLE7_PINEAPPLE_ICECREAM";
inline constexpr Key upgradeTable7IceCreamBerries = "UPGRADE_TABLE7_BERRIES_ICECREAM";
inline constexpr Key upgradeTable7IceCreamStrabery = "UPGRADE_TABLE7_Strabery_ICECREAM";
inline constexpr Key upgradeTable7IceCreamMachine = "UPGRADE_TABLE7_MAHCINE_ICECREAM";
inline constexpr Key upgradeTable7CoinIceCream = "UPGRADE_TABLE7_COIN_ICECREAM";

// Restaurant 8
inline constexpr Key upgradeTable8Berries = "TABLE8_BERRIES";
inline constexpr Key upgradeTable8ChocolateIcecream = "TABLE8_BERRIES";
// The texts of this restaurant start with plain TABLE8_, so a scan for UPGRADE or UNLOCK does not
// reach them.
inline constexpr Key upgradeTable8ConeMaker = "TABLE8_CONEMAKER";
inline constexpr Key upgradeTable8Cone = "TABLE8_CONE";
inline constexpr Key upgradeTable8Egg = "TABLE8_EGG";
inline constexpr Key upgradeTable8GolGappy = "TABLE8_GOLGAPPY";
// Only the C++ name marks this as an unlock. It also starts with a capital and has a small t in
// table, so it must be written just so.
inline constexpr Key Unlocktable8GolGappyPlates = "TABLE8_GOLGAPPYPLATES";
inline constexpr Key upgradeTable8GoulashSoupCoin = "TABLE8_SOUPCOINS";
inline constexpr Key upgradeTable8GoulashSoupStove = "TABLE8_SOUPSTOVE";
// The text reads IceCreamCone, while TABLE8_CONE belongs to upgradeTable8Cone. Go by the constant
// when telling the two counts apart.
inline constexpr Key upgradeTable8IceCreamScope = "TABLE8_IceCreamCone";
inline constexpr Key upgradeTable8IceCreamFreezer = "TABLE8_FREEZER";
inline constexpr Key upgradeTable8JuiceGlass = "TABLE8_JUICEGLASS";
inline constexpr Key upgradeTable8MangoIceCream = "TABLE8_MANGOICECREAM";
inline constexpr Key upgradeTable8PistaIcecram = "TABLE8_PISTAICECREAM";
inline constexpr Key upgradeTable8Pomengrante = "TABLE8_POMENGRANTE";
inline constexpr Key upgradeTable8SprinklesCone = "TABLE8_SPRINKLESICECREAMECONE";
inline constexpr Key upgradeTable8Sprinkles = "TABLE8_SPRINKLES";
inline constexpr Key upgradeTable8StraberyIceCream = "TABLE8_STRABERYICECREAM";
inline constexpr Key upgradeTable8Strabery = "TABLE8_STRABERY";
inline constexpr Key upgradeTable8VanileIcecream = "TABLE8_VANILEICECREAM";

// Restaurant 9
inline constexpr Key upgradeTable9Rice = "Table9_Rice";
// This is the one text of the restaurant with an underscore between Table and 9.
inline constexpr Key upgradeTable9HotDog = "Table_9_Hotdog";
inline constexpr Key upgradeTable9HotDogBread = "Table9_HotDogBread";
inline constexpr Key upgradeTable9Salwa = "Table9_Salwa";
inline constexpr Key upgradeTable9Curry = "Table9_Curry";
inline constexpr Key upgradeTable9MeatBall = "Table9_Meat_ball";
inline constexpr Key upgradeTable9TomatoSalad = "Table9_TomatoSalad";
inline constexpr Key upgradeTable9OnionSalad = "Table9_OnionSalad";
inline constexpr Key upgradeTable9Mustard = "Table9_Mustard";
inline constexpr Key upgradeTable9Kitchup = "Table9_Kitchup";
// No underscore follows the 9 here, although the maker's text is Table9_Detox_Maker.
inline constexpr Key upgradeTable9Detox = "Table9Detox";
inline constexpr Key upgradeTable9RiceMaker = "Table9_Rice_Maker";
inline constexpr Key upgradeTable9CurryMaker = "Table9_Curry_Maker";
inline constexpr Key upgradeTable9DetoxMaker = "Table9_Detox_Maker";
inline constexpr Key upgradeTable9FriesMaker = "Table9_Fries_Maker";
inline constexpr Key upgradeTable9Fries = "Table9_Fries";
inline constexpr Key unlockTable9MeatBallStove = "Table9_Meat_ball_stove";
// The hot dog is written Hotdog, HotDogBread and Hot_Dog in the saved names, so its counts have to
// be looked up one by one through their constants.
inline constexpr Key unlockTable9HotDogStove = "Table9_Hot_Dog_stove";
inline constexpr Key unlockTable9HotDogPlate = "Table9_Hot_Dog_Plate";
inline constexpr Key unlockTable9RicePlate = "Table9_Rice_Plate";

// Restaurant 10
inline constexpr Key upgradeTable10Roti = "Table10_Roti";
inline constexpr Key upgradeTable10Egg = "Table_10_Egg";
inline constexpr Key upgradeTable10OrangeSalad = "Table10_OrangeSalad";
inline constexpr Key upgradeTable10BerrySalad = "Table10_BerrySalad";
inline constexpr Key upgradeTable10BroclySalad = "Table10_Brocoly_Salad";
// Stoves and plates are called upgrade in this restaurant and unlock in restaurant 9. The prefix
// of a constant does not reliably tell equipment from food.
inline constexpr Key upgradeTable10RotiStove = "Table10_RotiStove";
inline constexpr Key upgradeTable10RotiPlate = "Table10_RotiPlate";
inline constexpr Key upgradeTable10ShrimpsPlate = "Table10_ShrimpsPlate";
inline constexpr Key upgradeTable10Meat = "Table10_Meat";
inline constexpr Key upgradeTable10MeatSalad = "Table10_Meat_Salad";
inline constexpr Key upgradeTable10MeatSaladStove = "Table10_MeatSalad_Stove";
inline constexpr Key upgradeTable10MeatSaladPlate = "Table10_MeatSalad_Plate";
// This is a different count from that of the meat salad's plate above.
inline constexpr Key upgradeTable10SaladPlate = "Table10_SaladPlate";
inline constexpr Key upgradeTable10ShrimpsMaker = "Table10_Shrimps_Maker";
inline constexpr Key upgradeTable10Juicer = "Table10_Juice_Maker";
inline constexpr Key upgradeTable10Juice = "Table10_Juice";
inline constexpr Key upgradeTable10Shrimps = "Table10_Shrimps";

// Restaurant 11
inline constexpr Key UpgradeTable11skewerShimla = "Upgrade Table 11 Shimla Mirch";
// The spaces are part of the key, so whatever writes or reads saved data has to preserve them.
// Shimla opens the last part of all three skewer texts, and only the word after it tells them
// apart.
inline constexpr Key UpgradeTable11skewerOnion = "Upgrade Table 11 Shimla Onion";
inline constexpr Key UpgradeTable11skewerJowar = "Upgrade Table 11 Shimla jowar";
inline constexpr Key UpgradeTable11Shrimps = "Upgrade Table11 Shrimps";
inline constexpr Key UpgradeTable11ShimeSaba = "Upgrade Table11 Shimesaba";
inline constexpr Key UpgradeTable11Salmon = "Upgrade table11 Salmon";
inline constexpr Key UpgradeTable11WasabiPast = "Upgrade Table11 Wasabi";
// A second constant below, upgradeTable11Pickle, differs from this one only in its first letter.
// C++ tells them apart and their texts differ, so they are two counts and the capital matters.
inline constexpr Key UpgradeTable11Pickle = "Upgrade Table11 pickle";
inline constexpr Key UpgradeTable11Vinegar = "Upgrade Table11 Vinegar";
// From here to the brinjal plates the text repeats the constant's name exactly. Renaming by search
// and replace would change the saved text as well and cut off the stored counts.
inline constexpr Key upgradeTable11TeaMakerPot = "upgradeTable11TeaMakerPot";
inline constexpr Key upgradeTable11Omelette = "upgradeTable11Omelette";
inline constexpr Key upgradeTable11Rice1 = "upgradeTable11Rice1";
inline constexpr Key upgradeTable11Rice2 = "upgradeTable11Rice2";
inline constexpr Key upgradeTable11Rice3 = "upgradeTable11Rice3";
inline constexpr Key upgradeTable11Pickle = "upgradeTable11Pickle";
inline constexpr Key unlockTable11SushiPlates = "unlockTable11SushiPlates";
inline constexpr Key unlockTable11SkewerPlates = "unlockTable11SkewerPlates";
inline constexpr Key unlockTable11BrinjalPlates = "unlockTable11BrinjalPlates";
// The two stove texts carry no 11, so another restaurant must not reuse them.
inline constexpr Key unlockTable11skewerStove = "unlock Table Skewer Stove";
inline constexpr Key unlockTable11BrinjalStove = "unlock Table Brinjal Stove";
inline constexpr Key UpgradeTable11Brinjal = "Upgrade Table11 Brinjal";
inline constexpr Key UpgradeTable11TomatoSauce = "UpgradeTable11TomatoSauce";
inline constexpr Key upgradeTable11RiceMakerPot = "upgradeTable11RiceMakerPot";
inline constexpr Key upgradeTable11Tea = "upgradeTable11Tea";

// Restaurant 12
inline constexpr Key UpgradeTable12Egg = "UpgradeTable12Egg_";
inline constexpr Key UpgradeTable12Fries = "UpgradeTable12Fries_";
inline constexpr Key UpgradeTable12Steak = "UpgradeTable12Steak_";
inline constexpr Key UpgradeTable12Slice = "UpgradeTable12Slice_";
inline constexpr Key UpgradeTable12Cake = "UpgradeTable12Cake_";
inline constexpr Key UpgradeTable12Berries = "UpgradeTable12Berries_";
inline constexpr Key UpgradeTable12Chocolate = "UpgradeTable12Chocolate_";
inline constexpr Key UpgradeTable12IceCream = "UpgradeTable12IceCream_";
inline constexpr Key UpgradeTable12Browny = "UpgradeTable12Browny_";
// From here the first letter is small in both name and text, until the toaster and cake oven
// return to a capital.
inline constexpr Key upgradeTable12Cherry = "upgradeTable12Cherry_";
inline constexpr Key upgradeTable12Waffer = "upgradeTable12Waffer_";
inline constexpr Key upgradeTable12BrownyIceCream = "upgradeTable12BrownyIceCream_";
inline constexpr Key upgradeTable12Pendermuerto = "upgradeTable12Pendermuerto_";
inline constexpr Key upgradeTable12Cream = "upgradeTable12Cream_";
inline constexpr Key upgradeTable12Fruit = "upgradeTable12Fruit_";
inline constexpr Key unlockTable12EggPlates = "unlockTable12EggPlates_";
inline constexpr Key unlockTable12CakePlates = "unlockTable12CakePlates_";
inline constexpr Key unlockTable12BrownyPlates = "unlockTable12BrownyPlates_";
inline constexpr Key unlockTable12PendermuertoPlates = "unlockTable12PendermuertoPlates_";
inline constexpr Key unlockTable12EggStove = "unlockTable12EggStove_";
// The constant says Bhatti and the text Stove; the text is the one to look for in saved data.
inline constexpr Key unlockTable12PendermuertoBhatti = "unlockTable12PendermuertoStove_";
inline constexpr Key UpgradeTable12Toaster = "UpgradeTable12Toaster_";
inline constexpr Key UpgradeTable12CakeOven = "UpgradeTable12CakeOven_";
inline constexpr Key upgradeTable12BrownyOven = "upgradeTable12BrownyOven_";
// The text names the browny although the constant names the ice cream.
inline constexpr Key upgradeTable12IceCreamFreezer = "upgradeTable12BrownyFreezer_";

// Restaurant 13
inline constexpr Key UpgradeTable13Shelve = "UpgradeTable13Shelve_";
inline constexpr Key UpgradeTable13Cover = "UpgradeTable13Cover_";
inline constexpr Key UpgradeTable13Pie = "UpgradeTable13Pie_";
inline constexpr Key UpgradeTable13Musturd = "UpgradeTable13Musturd_";
inline constexpr Key UpgradeTable13Salad = "UpgradeTable13Salad_";
inline constexpr Key UpgradeTable13Shimla = "UpgradeTable13Shimla_";
inline constexpr Key UpgradeTable13CupCake = "UpgradeTable13CupCake_";
// CC_ keeps this count apart from that of UpgradeTable13Musturd above.
inline constexpr Key UpgradeTable13CC_Musturd = "UpgradeTable13CC_Musturd_";
inline constexpr Key UpgradeTable13Chicken = "UpgradeTable13Chicken_";
inline constexpr Key upgradeTable13Juice = "upgradeTable13Juice_";
inline constexpr Key upgradeTable13Cream = "upgradeTable13Cream_";
inline constexpr Key upgradeTable13ShelvePlate = "upgradeTable13ShelvePlate_";
inline constexpr Key upgradeTable13PieOven = "upgradeTable13PieOven_";
inline constexpr Key upgradeTable13CupCakeOven = "upgradeTable13CupCakeOven_";
inline constexpr Key upgradeTable13Juicer = "upgradeTable13Juicer_";
// Besides its ending, this text differs from UpgradeTable13Shelve_ in its first letter, so it does
// not begin with the dish's text.
inline constexpr Key upgradeTable13Shelve_Stove = "upgradeTable13Shelve_Stove_";
inline constexpr Key upgradeTable13Shelve_Cover_Maker = "upgradeTable13Shelve_Cover_Maker_";

// Restaurant 14
inline constexpr Key UpgradeTable14Tea = "UpgradeTable14Tea_";
inline constexpr Key UpgradeTable14TeaPot = "UpgradeTable14TeaPot_";
inline constexpr Key UpgradeTable14FruitCake = "UpgradeTable14FruitCake_";
inline constexpr Key UpgradeTable14FruitCakeStove = "UpgradeTable14FruitCakeStove_";
inline constexpr Key UpgradeTable14FruitCakePlate = "UpgradeTable14FruitCakePlate_";
inline constexpr Key UpgradeTable14Steak = "UpgradeTable14Steak_";
inline constexpr Key UpgradeTable14SteakMaker = "UpgradeTable14SteakMaker_";
// The egg has a maker key but no plate key; the plate in the next row belongs to the steak.
inline constexpr Key UpgradeTable14Egg = "UpgradeTable14Egg_";
inline constexpr Key UpgradeTable14SteakPlate = "UpgradeTable14SteakPlate_";
inline constexpr Key UpgradeTable14EggMaker = "UpgradeTable14EggMaker_";
inline constexpr Key upgradeTable14MusturdSauce = "upgradeTable14MusturdSauce_";
inline constexpr Key upgradeTable14Onion = "upgradeTable14Onion_";
inline constexpr Key upgradeTable14Mishroom = "upgradeTable14Mishroom_";
inline constexpr Key upgradeTable14Bread = "upgradeTable14Bread_";
inline constexpr Key upgradeTable14Herbs = "upgradeTable14Herbs_";
inline constexpr Key upgradeTable14IceCream = "upgradeTable14IceCream_";
inline constexpr Key upgradeTable14Waffer = "upgradeTable14Waffer_";
inline constexpr Key upgradeTable14Fruits = "upgradeTable14Fruits_";
inline constexpr Key upgradeTable14Chocolate = "upgradeTable14Chocolate_";
// The underscore inside IceCream_Maker appears in the name and the text, unlike in SteakMaker and
// EggMaker above.
inline constexpr Key upgradeTable14IceCream_Maker = "upgradeTable14IceCream_Maker_";
// clang-format on

} // namespace GameConstants
} // namespace marvoni
