// Saved keys of the tutorial's steps: 0 until the step has been shown. Variants of a dish add a suffix to them.
#pragma once

#include "core/Key.h"

namespace marvoni {
// Names under which the tutorial remembers which steps a player has already seen, grouped by
// restaurant. The code is constants only: a step's key is looked up, and a value of 0 means the
// step is still due. Because the strings live on in saved data, a literal must keep its exact
// spelling and capitals, while the constant's own name can change together with its users. The
// literals follow several patterns, so a key has to be taken from its constant and can't be
// rebuilt from the dish and restaurant number.
inline namespace GameConstants {

// clang-format off
// Restaurants 1 and 2
inline constexpr Key table1TikkaToturial = "table1TikkaTutorialPlayed";
// Steak and tikka each have three flags: the dish itself, Stove and Plate. For steak these are
// table1SteakTutorialPlayed, table1SteakStoveTutorialPlayed and table1SteakPlateTutorialPlayed, so
// having seen one step leaves the other two at 0.
inline constexpr Key table1SteakToturial = "table1SteakTutorialPlayed";
inline constexpr Key table1TikkaStoveToturial = "table1TikkaStoveTutorialPlayed";
// The literal has no word for the drink, unlike isTable2DrinkTutorialPlayed below. The other steps
// of restaurant 1 have their own keys, so a non-zero value here doesn't mean that the restaurant's
// tutorial is complete.
inline constexpr Key table1DrinkToturial = "isTable1TutorialPlayed";
inline constexpr Key table2DrinkToturial = "isTable2DrinkTutorialPlayed";
// Neither cake key carries a restaurant number. Cake in another restaurant needs keys of its own,
// as table4CakeClickToturial has, or its step would count as shown once this one was.
inline constexpr Key cakeToturial = "isCakeClickTutorialPlayed";
inline constexpr Key cakePlateToturial = "isCakePlateTutorialPlayed";
inline constexpr Key table2OctopusToturial = "table2OctopusTutorialPlayed";
inline constexpr Key table2LobsterToturial = "table2LobsterTutorialPlayed";
inline constexpr Key table2OctopusStoveToturial = "table2OctopusStoveTutorialPlayed";
inline constexpr Key table2LobsterStoveToturial = "table2LobsterStoveTutorialPlayed";
inline constexpr Key table1SteakStoveToturial = "table1SteakStoveTutorialPlayed";
inline constexpr Key table1TikkaPlateToturial = "table1TikkaPlateTutorialPlayed";
inline constexpr Key table1SteakPlateToturial = "table1SteakPlateTutorialPlayed";
inline constexpr Key table2OctopusPlateToturial = "table2OctopusPlateTutorialPlayed";
inline constexpr Key table2LobsterPlateToturial = "table2LobsterPlateTutorialPlayed";
// No restaurant number here either, so a value saved under this key holds for the whole save and
// not for one restaurant.
inline constexpr Key upgradeClickedToturial = "isUpgradeClickedTutorialPlayed";
// The prefix is istable1 with a small t, where restaurant 2 uses isTable2. The two sauce keys
// below share the small t, but the cucumber key has no "is" at all, so the tomato and cucumber
// literals differ in more than the vegetable.
inline constexpr Key table1VegiTomatoToturial = "istable1VegiTomatoTutorialPlayed";
inline constexpr Key table1VegiCucumberToturial = "table1VegiCucumberTutorialPlayed";
inline constexpr Key table1SauceBrownToturial = "istable1SauceBrownTutorialPlayed";
inline constexpr Key table1SauceWhiteToturial = "istable1SauceWhiteTutorialPlayed";
// Maker and cup are tracked apart: showing the maker step leaves the cup's flag at 0. Their
// literals also open differently, isTable2 and table2, so replacing Maker by Cup in one doesn't
// give the other.
inline constexpr Key table2VegiMakerClickedToturial = "isTable2VegiMakerClickedTutorialPlayed";
inline constexpr Key table2VegiCupClickedToturial = "table2VegiCupClickedTutorialPlayed";
// The octopus and lobster extras start with isTable2, whereas the dish, stove and plate keys start
// with table2. A case-sensitive search of saved data for table2Octopus finds those three but not
// Tomato, Cucumber or CucumberTray.
inline constexpr Key table2OctopusTomatoToturial = "isTable2OctopusTomatoTutorialPlayed";
inline constexpr Key table2OctopusCucumberToturial = "isTable2OctopusCucumberTutorialPlayed";
// Tray makes this a step of its own and not a variant of the cucumber step: it stands before
// TutorialPlayed, whereas a variant's suffix goes after the whole literal.
inline constexpr Key table2OctopusCucumberTrayToturial = "isTable2OctopusCucumberTrayTutorialPlayed";
inline constexpr Key table2LobsterSauceToturial = "isTable2LobsterSauceTutorialPlayed";
inline constexpr Key table2LobsterSaladToturial = "isTable2LobsterSaladTutorialPlayed";

// Restaurant 3
inline constexpr Key table3EmpanadaToturial = "table3EmpanadaTutorialPlayed";
inline constexpr Key table3EmpanadaStoveToturial = "table3EmpanadaStoveTutorialPlayed";
inline constexpr Key table3EmpanadaPlateToturial = "table3EmpanadaPlateTutorialPlayed";
inline constexpr Key table3EmpanadaGreenSauceToturial = "isTable3EmpanadaGreenSauceTutorialPlayed";
inline constexpr Key table3EmpanadaRedSauceToturial = "isTable3EmpanadaRedSauceTutorialPlayed";
inline constexpr Key table3DrinkToturial = "isTable3DrinkTutorialPlayed";
inline constexpr Key table3SteamerClickToturial = "table3SteamerClickTutorialPlayed";
inline constexpr Key table3ChickenClickToturial = "table3ChickenClickTutorialPlayed";
inline constexpr Key table3SoopClickToturial = "table3SoopClickTutorialPlayed";
// The soop, cooked soop and soop bowl steps have a key each. A player who leaves after the first
// two comes back with only the bowl's flag still at 0.
inline constexpr Key table3CookedSoopClickToturial = "table3CookedSoopClickTutorialPlayed";
inline constexpr Key table3SoopBowlClickToturial = "table3SoopBowlClickTutorialPlayed";
inline constexpr Key table3CornClickToturial = "table3CornClickTutorialPlayed";
inline constexpr Key table3TomatoClickToturial = "table3TomatoClickTutorialPlayed";
inline constexpr Key table3IceCreamClickedToturial = "isTable3IceCreamClickedTutorialPlayed";
// The literal has no Cup in it and differs from the one above only in the leading "is" and the
// case of the T: table3IceCreamClickedTutorialPlayed against
// isTable3IceCreamClickedTutorialPlayed. They are two steps. Bringing the spellings into line
// would merge them into one flag, and showing either step would mark both.
inline constexpr Key table3IceCreamCupClickedToturial = "table3IceCreamClickedTutorialPlayed";
inline constexpr Key table3IceCreamPistaClickedToturial = "isTable3IceCreamPistaClickedTutorialPlayed";
inline constexpr Key table3IceCreamMangoClickedToturial = "isTable3IceCreamMangoClickedTutorialPlayed";
inline constexpr Key table3IceCreamStrawberryClickedToturial = "isTable3IceCreamStrawberryClickedTutorialPlayed";
inline constexpr Key table3BhattiClickedToturial = "isTable3BhattiClickedTutorialPlayed";
// Among the pie keys this one starts with table3, while cream, mango and strawberry start with
// isTable3. Ice cream has the same split between its cup and its flavours.
inline constexpr Key table3PieCupClickedToturial = "table3PieCupClickedTutorialPlayed";
inline constexpr Key table3PieCreamClickedToturial = "isTable3PieCreamClickedTutorialPlayed";
// Mango and strawberry also occur among the ice cream keys. Pie stands in the literal where those
// have IceCream, so a player who has seen mango on one dish still has a flag at 0 for the other.
inline constexpr Key table3PieMangoClickedToturial = "isTable3PieMangoClickedTutorialPlayed";
inline constexpr Key table3PieStrawberryClickedToturial = "isTable3PieStrawberryClickedTutorialPlayed";

// Restaurant 4
inline constexpr Key table4CofeeTutorial = "isTable4CofeeTutorialPlayed";
// Constants end in Tutorial or in Toturial, as the next line shows, and both endings go on through
// the later groups. A constant name that doesn't exist stops the build, whereas a mistyped literal
// at the point of use would compile and look like a step not yet shown.
inline constexpr Key table4CookiesTutorial = "isTable4CookiesTutorialPlayed";
inline constexpr Key table4PestriesClickedToturial = "isTable4PestriesClickedTutorialPlayed";
// This literal equals the constant's name and lacks the TutorialPlayed ending of the other donut
// keys; table4CakePlateToturial is built the same way. Swapping Click for Plate in the donut click
// key would give table4DONUTPlateTutorialPlayed, a different key.
inline constexpr Key table4DonutPlateToturial = "table4DonutPlateToturial";
inline constexpr Key table4DonutClickToturial = "table4DONUTClickTutorialPlayed";
inline constexpr Key table4DonutStoveToturial = "table4DONUTStoveTutorialPlayed";
// Dish and topping are both in capitals here, while in the mango, strabery, coconut and sparkle
// keys only DONUT is. The capitals are part of the saved key.
inline constexpr Key table4DonutChocklateClickToturial = "table4DONUTCHOCKLATEClickTutorialPlayed";
inline constexpr Key table4DonutMangoClickToturial = "table4DONUTMangoClickTutorialPlayed";
inline constexpr Key table4DonutStraberyClickToturial = "table4DONUTStraberyClickTutorialPlayed";
inline constexpr Key table4DonutCoconutClickToturial = "table4DONUTCoconutClickTutorialPlayed";
inline constexpr Key table4DonutSparkleClickToturial = "table4DONUTSparkleClickTutorialPlayed";
inline constexpr Key table4DonutRedSparkleClickToturial = "table4DONUTRedSparkleClickTutorialPlayed";
inline constexpr Key table4CakeClickToturial = "table4CAKEClickTutorialPlayed";
inline constexpr Key table4CakePlateToturial = "table4CakePlateToturial";
// No other key ends in Totorial, and Cake is in mixed case here beside the CAKE of the click keys.
// Changing the literal to match its neighbours would bring the stove step back for players who
// have already seen it.
inline constexpr Key table4CakeStoveToturial = "table4CakeStoveTotorial";
// Constant and literal spell the topping differently, Chocolaet and Chocolate. Renaming the
// constant touches only code; saved progress hangs on the literal.
inline constexpr Key table4CakeChocolaetClickToturial = "table4CAKEChocolateClickTutorialPlayed";
inline constexpr Key table4CakeMangoClickToturial = "table4CAKEMangoClickTutorialPlayed";
inline constexpr Key table4CakeCreamClickToturial = "table4CAKECreamClickTutorialPlayed";
inline constexpr Key table4CakeBerriesClickToturial = "table4CAKEBerriesClickTutorialPlayed";
inline constexpr Key table4CakeStraberyClickToturial = "table4CAKEStraberyClickTutorialPlayed";
inline constexpr Key table4CakePineAppleClickToturial = "table4CAKEPineAppleClickTutorialPlayed";

// Restaurant 5
inline constexpr Key table5DangoClickToturial = "table5DangoClickToturialPlayed";
// Dango, noodles and takoyaki literals end in ToturialPlayed; those of the toppings, egg and
// chicken end in TolturialPlayed. A dish's plate and stove keys share its ending:
// table5DangoPlateClickToturialPlayed, but table5ChickenPlateClickTolturialPlayed.
inline constexpr Key table5DangoPlateClickToturial = "table5DangoPlateClickToturialPlayed";
inline constexpr Key table5DangoStoveClickToturial = "table5DangoStoveClickToturialPlayed";
inline constexpr Key table5StraberyClickToturial = "table5StraberyClickTolturialPlayed";
inline constexpr Key table5BlackSeedClickToturial = "table5BlackSeedClickTolturialPlayed";
// The literal has MaplySyrup where the constant has MapleSyrup, so searching a save for the
// constant's spelling finds nothing.
inline constexpr Key table5MapleSyrupClickToturial = "table5MaplySyrupClickTolturialPlayed";
inline constexpr Key table5NoodlesClickToturial = "table5NoodlesClickToturialPlayed";
inline constexpr Key table5NoodlesPlateClickToturial = "table5NoodlesPlateClickToturialPlayed";
inline constexpr Key table5NoodlesStoveClickToturial = "table5NoodlesStoveClickToturialPlayed";
inline constexpr Key table5EggClickToturial = "table5EggClickTolturialPlayed";
// Egg has a dish flag and a plate flag but no stove flag, unlike dango, noodles, chicken and
// takoyaki. Code that walks through dish, stove and plate for this restaurant has to leave the
// stove out for egg.
inline constexpr Key table5EggPlateClickToturial = "table5EggPlateClickTolturialPlayed";
inline constexpr Key table5CornClickToturial = "table5CornClickTolturialPlayed";
inline constexpr Key table5ChickenClickToturial = "table5ChickenClickTolturialPlayed";
inline constexpr Key table5ChickenStoveClickToturial = "table5ChickenStoveClickTolturialPlayed";
inline constexpr Key table5ChickenPlateClickToturial = "table5ChickenPlateClickTolturialPlayed";
inline constexpr Key table5TakoyakiClickToturial = "table5TakoyakiClickToturialPlayed";
// The capital Y occurs in this literal only; the dish and stove keys have Takoyaki. Putting Plate
// into the dish's key gives table5TakoyakiPlateClickToturialPlayed, which is not this key.
inline constexpr Key table5TakoyakiPlateClickToturial = "table5TakoYakiPlateClickToturialPlayed";
inline constexpr Key table5TakoyakiStoveClickToturial = "table5TakoyakiStoveClickToturialPlayed";
inline constexpr Key table5GreenLaverClickToturial = "table5GreenLaverClickTolturialPlayed";
// Red sauce has flags in restaurants 3, 5 and 6. The number in the literal keeps them apart, so
// having seen the step in one restaurant leaves it due in the others.
inline constexpr Key table5RedSauceClickToturial = "table5RedSauceClickTolturialPlayed";
inline constexpr Key table5GreenSauceClickToturial = "table5GreenSauceClickTolturialPlayed";
inline constexpr Key table5JuiceTutorial = "isTable4CofeeTutorialPlayed";

// Restaurant 6
inline constexpr Key table6RiceClickToturial = "table6RiceClickTutorialPlayed";
inline constexpr Key table6RiceStoveClickToturial = "table6RiceStoveClickTutorialPlayed";
inline constexpr Key table6CrabsClickToturial = "table6CrabsClickTutorialPlayed";
inline constexpr Key table6MusselsClickToturial = "table6MusselsClickTutorialPlayed";
inline constexpr Key table6ShrimpsClickToturial = "table6ShrimpsClickTutorialPlayed";
// Rice adon and lemon are each split into a maker step and a placing step. When only the maker
// half has been shown, its flag is non-zero and the placing flag still 0, so the two have to be
// checked separately.
inline constexpr Key table6RiceAdonMakerClickToturial = "table6RiceAdonMakerClickTutorialPlayed";
inline constexpr Key table6RiceAdonPlaceClickToturial = "table6RiceAdonPlaceClickTutorialPlayed";
inline constexpr Key table6LemonMakerClickToturial = "table6LemonMakerClickTutorialPlayed";
// The capitals in PlaceMEnt belong to the key. The rice counterpart says Place, so swapping
// RiceAdon for Lemon there gives table6LemonPlaceClickTutorialPlayed, which no constant holds.
inline constexpr Key table6LemonPlacementClickToturial = "table6LemonPlaceMEntClickTutorialPlayed";
inline constexpr Key table6ChilliClickToturial = "table6ChillieClickTutorialPlayed";
inline constexpr Key table6RicePlateClickToturial = "table6RicePlateClickTutorialPlayed";
inline constexpr Key table6CulterFishClickToturial = "table6CulterFishClickTutorialPlayed";
inline constexpr Key table6CulterFishStoveClickToturial = "table6CulterFishStoveClickTutorialPlayed";
inline constexpr Key table6RedSauceClickToturial = "table6RedSauceClickTutorialPlayed";
inline constexpr Key table6whiteSauceClickToturial = "table6WhiteSauceClickTutorialPlayed";
inline constexpr Key table6CulterFishPlateClickToturial = "table6CulterFishPlateClickTutorialPlayed";
inline constexpr Key table6IceBlockClickToturial = "table6IceBlockClickTutorialPlayed";
// The block and bowl literals run alike as far as table6IceBlo, because this one has Blowl.
// Compare the whole key when looking for either in a save.
inline constexpr Key table6IceBowlClickToturial = "table6IceBlowlClickTutorialPlayed";
// Two flavour keys are named by colour and three by fruit. Red and Strawberries are separate
// flags, and showing one leaves the other at 0.
inline constexpr Key table6RedFlavorClickToturial = "table6RedFlavorClickTutorialPlayed";
inline constexpr Key table6PurpleFlavorClickToturial = "table6PurpleFlavorClickTutorialPlayed";
inline constexpr Key table6BananaFlavorClickToturial = "table6BananaFlavorClickTutorialPlayed";
inline constexpr Key table6BerriesFlavorClickToturial = "table6BerriesFlavorClickTutorialPlayed";
inline constexpr Key table6StrawberriesFlavorClickToturial = "table6StrawberriesFlavorClickTutorialPlayed";
// The constant has Cocout and the literal Coconut. Searching the code for CoconutCutter therefore
// finds this definition but not the places that use the constant.
inline constexpr Key table6CocoutCutterClickToturial = "table6CoconutCutterClickTutorialPlayed";
inline constexpr Key table6CoconutClickToturial = "table6CoconutClickTutorialPlayed";

// Restaurant 7
inline constexpr Key table7MilkClickToturial = "table7MilkClickTolturialPlayed";
inline constexpr Key table7WaferClickToturial = "table7WaferClickTolturialPlayed";
// Constant and literal disagree in both directions around this word. The oven and plate steps have
// Wafer in the constant and Wafre in the literal, while table7WafreIceCreamClickToturial holds a
// literal with Wafer.
inline constexpr Key table7WaferOvenClickToturial = "table7WafreOvenClickTolturialPlayed";
inline constexpr Key table7WaferPlateClickToturial = "table7WafrePlateClickTolturialPlayed";
inline constexpr Key table7ChocolateFlowerClickToturial = "table7ChocolateFlowerWaferClickTolturialPlayed";
inline constexpr Key table7BananaWaferClickToturial = "table7BananaWAferClickTolturialPlayed";
// Chocolate is tracked apart for the wafer, the ice cream and the cake. The dish name after
// Chocolate is what separates the three literals; without it, the first one shown would silence
// the other two.
inline constexpr Key table7ChocolateWaferClickToturial = "table7ChocolateWaferClickTolturialPlayed";
// The underscore is inside the literal only, not in the constant. It also stands in the pista,
// strawberruy and plate keys of the ice cream and in Cake_Machine and Cake_Plate, so an underscore
// in a key doesn't mean that a variant's suffix follows.
inline constexpr Key table7IceCreamMangoClickToturial = "table7IceCream_MangoClickTolturialPlayed";
inline constexpr Key table7IceCreamPistaClickToturial = "table7IceCream_PistaClickTolturialPlayed";
inline constexpr Key table7IceCreamStrawberruyClickToturial = "table7IceCream_StrawberruClickTolturialPlayed";
inline constexpr Key table7ChocolateIceCreamClickToturial = "table7ChocolateIceCreamClickTolturialPlayed";
inline constexpr Key table7WafreIceCreamClickToturial = "table7WaferIceCreamClickTolturialPlayed";
inline constexpr Key table7CandiesIceCreamClickToturial = "table7CandiesIceCreamClickTolturialPlayed";
inline constexpr Key table7BerriesIceCreamClickToturial = "table7BerriesIcecreamClickTolturialPlayed";
// A separate flag from table7IceCreamStrawberruyClickToturial, not another spelling of it. The
// literals put the words in opposite order: table7StraberyIceCream here, table7IceCream_Strawberru
// there.
inline constexpr Key table7StraberyIcecreamClickToturial = "table7StraberyIceCreamClickTolturialPlayed";
inline constexpr Key table7PineAppleIceCramClickToturial = "table7PineAppleIceCreamClickTolturialPlayed";
inline constexpr Key table7IceCreamPlateClickToturial = "table7IceCream_PlateClickTolturialPlayed";
inline constexpr Key table7CakeMachineClickToturial = "table7Cake_MachineClickTolturialPlayed";
inline constexpr Key table7IceCreamAdonMachineClickToturial = "table7IceCreamADonMachineClickTolturialPlayed";
inline constexpr Key table7IceCreamCakeClickToturial = "table7IceCreamCakeClickTolturialPlayed";
inline constexpr Key table7FruitCakeClickToturial = "table7FruitCakeClickTolturialPlayed";
inline constexpr Key table7ChocolateCakeClickToturial = "table7ChocolateCakeClickTolturialPlayed";
inline constexpr Key table7CakePlateClickToturial = "table7Cake_PlateClickTolturialPlayed";

// Restaurant 8
inline constexpr Key table8SoopClickToturial = "table8SoopClickTolturialPlayed";
inline constexpr Key table8SoopPlateClickToturial = "table8SoopPlateClickTolturialPlayed";
inline constexpr Key table8SoopEggClickToturial = "table8SoopEggClickTolturialPlayed";
inline constexpr Key table8JuiceClickToturial = "table8JuiceClickTolturialPlayed";
inline constexpr Key table8GolGappyChocoClickToturial = "table8GolGappyChocoClickTolturialPlayed";
// The pista and strawberry keys stop at ClickToturial, while choco and plate end in
// ClickTolturialPlayed. Swapping Choco for Pista would give
// table8GolGappyPistaClickTolturialPlayed, another key. ConeFirnance and IceCreamMachine below
// have the short ending too.
inline constexpr Key table8GolGappyPistaClickToturial = "table8GolGappyPistaClickToturial";
inline constexpr Key table8GolGappyStrawberryClickToturial = "table8GolGappyStrawberryClickToturial";
inline constexpr Key table8GolGappyPlateClickToturial = "table8GolGappyPlateClickTolturialPlayed";
inline constexpr Key table8pomegranateClickToturial = "table8pomegranateClickTolturialPlayed";
inline constexpr Key table8SprincklesIceCreamClickToturial = "table8SprincklesIceCreamClickTolturialPlayed";
// The literal contains Click although the constant doesn't. It is also distinct from
// table8GolGappyStrawberryClickToturial, so this restaurant keeps two strawberry flags.
inline constexpr Key table8StrawbeeryToturial = "table8StrawbeeryClickTolturialPlayed";
inline constexpr Key table8MAngoClickToturial = "table8MAngoClickTolturialPlayed";
inline constexpr Key table8VanilaClickToturial = "table8VanilaClickTolturialPlayed";
inline constexpr Key table8ConeFirnanceClickToturial = "table8ConeFirnanceClickToturial";
inline constexpr Key table8IceCreamMachineClickToturial = "table8IceCreamMachineClickToturial";
inline constexpr Key table8IceCreamPlateClickToturial = "table8IceCreamPlateClickTolturialPlayed";
// Sprinckes here and Sprinckles in table8SprincklesIceCreamClickToturial are two steps. The
// literals part at the letter after Sprinck, so neither is the beginning of the other and no
// suffix can turn one into the other.
inline constexpr Key table8SprinckesClickToturial = "table8SprinckesClickTolturialPlayed";
inline constexpr Key table8BerriesClickToturial = "table8BerriesClickTolturialPlayed";
inline constexpr Key table8ConePlateClickToturial = "table8ConePlateClickTolturialPlayed";

// Restaurant 9
inline constexpr Key table9HOtDogBreadClickToturial = "table9HOtDogBreadClickToturial";
// In restaurants 9 to 11 each literal is its constant's name, letter for letter. A rename that
// also edits strings would change the saved key, and players who had seen the step would get it as
// new.
inline constexpr Key table9HotDogClickToturial = "table9HotDogClickToturial";
inline constexpr Key table9HotDogStoveClickToturial = "table9HotDogStoveClickToturial";
// The four hot dog steps begin in three ways: HOtDog for the bread, HotDog for the click and
// stove, Hotdog here. A case-sensitive filter on table9HotDog finds two of the four.
inline constexpr Key table9HotdogPlateClickToturial = "table9HotdogPlateClickToturial";
inline constexpr Key table9KitchupClickToturial = "table9KitchupClickToturial";
inline constexpr Key table9MustardClickToturial = "table9MustardClickToturial";
inline constexpr Key table9TomatoSaladClickToturial = "table9TomatoSaladClickToturial";
inline constexpr Key table9OnionSaladClickToturial = "table9OnionSaladClickToturial";
inline constexpr Key table9RiceClickToturial = "table9RiceClickToturial";
inline constexpr Key table9MeatBallsClickToturial = "table9MeatBallsClickToturial";
// MeatBall is singular here and plural in the click key. Inserting Stove into that key would give
// table9MeatBallsStoveClickToturial, which no constant holds.
inline constexpr Key table9MeatBallStoveClickToturial = "table9MeatBallStoveClickToturial";
inline constexpr Key table9RicePlateClickToturial = "table9RicePlateClickToturial";
inline constexpr Key table9CurryClickToturial = "table9CurryClickToturial";
inline constexpr Key table9CurryMakerClickToturial = "table9CurryMakerClickToturial";
inline constexpr Key table9SalwaClickToturial = "table9SalwaClickToturial";
inline constexpr Key table9DetoxClickToturial = "table9DetoxClickToturial";
inline constexpr Key table9FriesClickToturial = "table9FriesClickToturial";
inline constexpr Key table9FriesMakerClickToturial = "table9FriesMakerClickToturial";

// Restaurant 10
inline constexpr Key table10BreadClickToturial = "table10BreadClickToturial";
inline constexpr Key table10SaladAndEggClickToturial = "table10SaladAndEggClickToturial";
inline constexpr Key table10BreadStoveClickToturial = "table10BreadStoveClickToturial";
inline constexpr Key table10BreadPlateClickToturial = "table10BreadPlateClickToturial";
inline constexpr Key table10FruitClickToturial = "table10FruitClickToturial";
inline constexpr Key table10BErryClickToturial = "table10BErryClickToturial";
inline constexpr Key table10BrocolySaladClickToturial = "table10BrocolySaladClickToturial";
inline constexpr Key table10MEatSaladClickToturial = "table10MEatSaladClickToturial";
inline constexpr Key table10MEatClickToturial = "table10MEatClickToturial";
inline constexpr Key table10ShrimpsClickToturial = "table10ShrimpsClickToturial";
// The stove and plate keys have Meat, the click and salad keys MEat. The four can't be gathered by
// one case-sensitive prefix.
inline constexpr Key table10MeatStoveClickToturial = "table10MeatStoveClickToturial";
inline constexpr Key table10MeatPlateClickToturial = "table10MeatPlateClickToturial";
// Bread, meat and salad have a plate step each, so showing one plate hint leaves the other two
// due.
inline constexpr Key table10SaladPlateClickToturial = "table10SaladPlateClickToturial";
inline constexpr Key table10ShrimpsMakerClickToturial = "table10ShrimpsMakerClickToturial";
inline constexpr Key table10DrinkClickToturial = "table10DrinkClickToturial";

// Restaurant 11
inline constexpr Key table11SkewerTutorial = "table11SkewerTutorial";
inline constexpr Key table11SkewerStoveTutorial = "table11SkewerStoveTutorial";
inline constexpr Key table11SkewerPlateTutorial = "table11SkewerPlateTutorial";
inline constexpr Key table11JawarTutorial = "table11JawarTutorial";
inline constexpr Key table11OnionTutorial = "table11OnionTutorial";
inline constexpr Key table11DrinkClickTutorial = "table11DrinkClickTutorial";
inline constexpr Key table11BrinjalTutorial = "table11BrinjalTutorial";
inline constexpr Key table11BrinjalStoveTutorial = "table11BrinjalStoveTutorial";
inline constexpr Key table11BrinjalPlateTutorial = "table11BrinjalPlateTutorial";
inline constexpr Key table11TomatoSauceTutorial = "table11TomatoSauceTutorial";
// From here to the end of the group the literals end in ClickedToturial, while those above end in
// Tutorial. Following the upper pattern would give table11RiceTutorial, which is not the rice key.
inline constexpr Key table11RiceClickedToturial = "table11RiceClickedToturial";
inline constexpr Key table11SushiClickedToturial = "table11SushiClickedToturial";
inline constexpr Key table11SushiPlateClickedToturial = "table11SushiPlateClickedToturial";
inline constexpr Key table11WasabiClickedToturial = "table11WasabiClickedToturial";
inline constexpr Key table11VinegarClickedToturial = "table11VinegarClickedToturial";
inline constexpr Key table11PickleClickedToturial = "table11PickleClickedToturial";
inline constexpr Key table11SalmonFishClickedToturial = "table11SalmonFishClickedToturial";
inline constexpr Key table11OmeletteClickedToturial = "table11OmeletteClickedToturial";
inline constexpr Key table11ShimeSabaFishClickedToturial = "table11ShimeSabaFishClickedToturial";

// Restaurant 12
inline constexpr Key table12EggTutorial = "table12EggTutorial_";
// From restaurant 12 on the literals end in an underscore that the constants' names lack. It is
// part of the key even before a variant is added: a suffix of 2 gives table12EggTutorial_2, where
// a restaurant 9 key would run on without a break, as in table9RiceClickToturial2. Removing it
// would change the plain keys and the suffixed ones alike.
inline constexpr Key table12EggStoveTutorial = "table12EggStoveTutorial_";
inline constexpr Key table12EggPlateTutorial = "table12EggPlateTutorial_";
inline constexpr Key table12FriesTutorial = "table12FriesTutorial_";
inline constexpr Key table12SteakTutorial = "table12SteakTutorial_";
inline constexpr Key table12ToasterClickTutorial = "table12ToasterClickTutorial_";
inline constexpr Key table12CakeTutorial = "table12CakeTutorial_";
inline constexpr Key table12CakeStoveTutorial = "table12CakeStoveTutorial_";
inline constexpr Key table12CakePlateTutorial = "table12CakePlateTutorial_";
inline constexpr Key table12SliceTutorial = "table12SliceTutorial_";
inline constexpr Key table12BerriesClickedToturial = "table12BerriesClickedToturial_";
inline constexpr Key table12ChocolateClickedToturial = "table12ChocolateClickedToturial_";
inline constexpr Key table12BrownyPlateClickedToturial = "table12BrownyPlateClickedToturial_";
// Ice cream is tracked per dish, here for the cake and further down for the browny. Berries,
// cherry and waffer have one key each with no dish in it, so unless a suffix is added, one value
// covers such a step wherever it is used.
inline constexpr Key table12CakeIceCreamClickedToturial = "table12CakeIceCreamClickedToturial_";
inline constexpr Key table12CherryClickedToturial = "table12CherryClickedToturial_";
inline constexpr Key table12WafferClickedToturial = "table12WafferClickedToturial_";
inline constexpr Key table12FreezeClickedToturial = "table12FreezeClickedToturial_";
inline constexpr Key table12BrownyIceCreamClickedToturial = "table12BrownyIceCreamClickedToturial_";
inline constexpr Key table12BrownyClickedToturial = "table12BrownyClickedToturial_";
// Bhatti also names a step in restaurant 3, but the literals differ in more than the number:
// isTable3BhattiClickedTutorialPlayed against table12BhattiClickedToturial_. Exchanging the digits
// doesn't lead from one to the other.
inline constexpr Key table12BhattiClickedToturial = "table12BhattiClickedToturial_";
inline constexpr Key table12PandermuertoPlateClickedToturial = "table12PandermuertoPlateClickedToturial_";
inline constexpr Key table12CreamClickedToturial = "table12CreamClickedToturial_";
inline constexpr Key table12FruitClickedToturial = "table12FruitClickedToturial_";

// Restaurant 13
inline constexpr Key table13ShelveBoxTutorial = "table13ShelveBoxTutorial_";
inline constexpr Key table13CoverStoveTutorial = "table13CoverStoveTutorial_";
inline constexpr Key table13ShelvePlateTutorial = "table13ShelvePlateTutorial_";
inline constexpr Key table13PieTutorial = "table13PieTutorial_";
inline constexpr Key table13CoverClickTutorial = "table13CoverClickTutorial_";
inline constexpr Key table13ShelveClickTutorial = "table13ShelveClickTutorial_";
// Of the two underscores only the last stands where a suffix is added. Splitting at the first
// would leave table13Shelve and lose the sauce; table13CC_MusturdClickedToturial has the same
// form.
inline constexpr Key table13Shelve_MusturdTutorial = "table13Shelve_MusturdTutorial_";
inline constexpr Key table13SaladTutorial = "table13SaladTutorial_";
inline constexpr Key table13CupCakePlateTutorial = "table13CupCakePlateTutorial_";
inline constexpr Key table13ShimlaTutorial = "table13ShimlaTutorial_";
inline constexpr Key table13CC_MusturdClickedToturial = "table13CC_MusturdClickedToturial_";
inline constexpr Key table13ChickenClickedToturial = "table13ChickenClickedToturial_";
inline constexpr Key table13JuiceClickedToturial = "table13JuiceClickedToturial_";
inline constexpr Key table13PieMakerClickedToturial = "table13PieMakerClickedToturial_";
inline constexpr Key table13PiePlateClickedToturial = "table13PiePlateClickedToturial_";
inline constexpr Key table13CupCakeClickedToturial = "table13CupCakeClickedToturial_";
// There is no Clicked in this key, unlike table13PieMakerClickedToturial_, so exchanging Pie for
// CupCake in the pie maker's key doesn't give this one.
inline constexpr Key table13CupCakeMakerToturial = "table13CupCakeMakerToturial_";
inline constexpr Key table13CreamClickToturial = "table13CreamClickToturial_";

// Restaurant 14
inline constexpr Key table14SteakClickTutorial = "table14SteakClickTutorial_";
// The stove flag of this group is named for the egg and the plate flag for the steak. There is no
// steak stove or egg plate key, so the two dishes can't be handled by exchanging their names in a
// key.
inline constexpr Key table14EggStoveTutorial = "table14EggStoveTutorial_";
inline constexpr Key table14SteakPlateTutorial = "table14SteakPlateTutorial_";
inline constexpr Key table14EggClickTutorial = "table14EggClickTutorial_";
inline constexpr Key table14MusturdSauceClickTutorial = "table14MusturdSauceClickTutorial_";
inline constexpr Key table14OnionClickTutorial = "table14OnionClickTutorial_";
inline constexpr Key table14MishroomClickTutorial = "table14MishroomClickTutorial_";
inline constexpr Key table14BreadClickTutorial = "table14BreadClickTutorial_";
inline constexpr Key table14IceCreamPlateTutorial = "table14IceCreamPlateTutorial_";
inline constexpr Key table14HerbClickTutorial = "table14HerbClickTutorial_";
inline constexpr Key table14IceCreamClickedToturial = "table14IceCreamClickedToturial_";
inline constexpr Key table14WafferClickedToturial = "table14WafferClickedToturial_";
// This literal and the three fruit cake ones share the beginning table14Fruit. A prefix test meant
// for the fruit step would also catch the cake's plate, click and furnanace steps.
inline constexpr Key table14FruitClickedToturial = "table14FruitClickedToturial_";
inline constexpr Key table14ChoclateClickedToturial = "table14ChoclateClickedToturial_";
inline constexpr Key table14FruitCakePlateClickedToturial = "table14FruitCakePlateClickedToturial_";
inline constexpr Key table14FruitCakeClickedToturial = "table14FruitCakeClickedToturial_";
inline constexpr Key table14FruitCakeFurnanaceToturial = "table14FruitCakeFurnanaceToturial_";
// A new step needs a literal that stays distinct even after suffixes. This key with a suffix of 2
// reads table14TeaPotClickToturial_2, so that string can't also serve as the key of a separate
// step.
inline constexpr Key table14TeaPotClickToturial = "table14TeaPotClickToturial_";
// clang-format on

} // namespace GameConstants
} // namespace marvoni
