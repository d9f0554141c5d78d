// What the side-target dialogs and the tutorial's hint bar say.
#pragma once

#include "core/Key.h"

#include <array>

namespace marvoni {
// Player-facing sentences picked by array position, so an entry's place is its identity: inserting
// or removing one shifts the later ones under callers that hold an index. The two side-target
// tables count differently. Side target 2 is sideTargetText[2], "No Item should BURN!", but
// secondChanceString[1], "You have burned something!"; 0 has an empty text and no second-chance
// entry, so 1 may only be subtracted from 1 to 3. Hint positions count afresh in each tutorial
// table, so an index means something only with its restaurant. Array sizes are written out, and an
// extra literal won't compile until the size is raised.
inline namespace GameConstants {

// clang-format off
// By side target minus one
inline constexpr std::array<Key, 3> secondChanceString = {
    "You have made customer Arngry!",
    "You have burned something!",
    "You have trashed something!",
};

// By side target
inline constexpr std::array<Key, 4> sideTargetText = {
    "",
    "No Customer should get ANGRY!",
    "No Item should BURN!",
    "Don't DISPOSE any item!",
};

// Followed by a side target's number, it is the tutorial id that explains that side target.
inline constexpr Key sideTargetTutorial = "UseForSidetutprial";

// Restaurants 1 to 5
inline constexpr std::array<Key, 66> tutorialText = {
    /*  0 */ "Tap on Steak.",
    /*  1 */ "Tap on Cooked Steak.",
    /*  2 */ "Tap on Plate.",
    /*  3 */ "Tap on Tikka.",
    /*  4 */ "Tap on Cooked Tikka.",
    /*  5 */ "Tap on Cake.",
    /*  6 */ "Tap on Juice.",
    /*  7 */ "Tap on Salad.",
    /*  8 */ "Tap on Sauce.",
    /*  9 */ "Tap on Octopus.",
    /* 10 */ "Tap on Cooked Octopus.",
    /* 11 */ "Tap on Lobster.",
    /* 12 */ "Tap on Cooked Lobster.",
    /* 13 */ "Tap on Machine.",
    /* 14 */ "Tap on Cup",
    /* 15 */ "Tap on Cucumber",
    /* 16 */ "Tap on Noodles",
    /* 17 */ "Tap on Lemons",
    /* 18 */ "Tap on Empanada.",
    /* 19 */ "Tap on Fried Empanada",
    /* 20 */ "Tap on Steamer",
    /* 21 */ "Tap on Soop Bowl",
    /* 22 */ "Tap on Chicken",
    /* 23 */ "Tap on Soup",
    /* 24 */ "Tap on Green Sauce",
    /* 25 */ "Tap on Red Sauce",
    /* 26 */ "Tap on Corn",
    /* 27 */ "Tap on Tomatoes",
    /* 28 */ "Tap on Pista",
    /* 29 */ "Tap on Mango",
    /* 30 */ "Tap on Strawberries",
    /* 31 */ "Tap on Cream",
    /* 32 */ "Tap On Donut",
    /* 33 */ "Tap On Fryer",
    /* 34 */ "Tap On Chocklate Bowl",
    /* 35 */ "Tap On Mango Bowl",
    /* 36 */ "Tap On Strabery Bowl",
    /* 37 */ "Tap On Coconut",
    /* 38 */ "Tap On Sparkle",
    /* 39 */ "Tap On RedSparkle",
    /* 40 */ "Tap On Cake",
    /* 41 */ "Tap On furnace",
    /* 42 */ "Tap On Chocklate Bowl",
    /* 43 */ "Tap On Mango Bowl",
    /* 44 */ "Tap On Cream",
    /* 45 */ "Tap On Berries",
    /* 46 */ "Tap On Strabery",
    /* 47 */ "Tap On Pineapple",
    /* 48 */ "Tap On Cookies",
    /* 49 */ "Tap On Coffee Cup",
    /* 50 */ "Tap On Pastries",
    /* 51 */ "Tap On Dango",
    /* 52 */ "Tap On Dango Fryer",
    /* 53 */ "Tap On Strabery",
    /* 54 */ "Tap On Black Seed",
    /* 55 */ "Tap On Maple Syrup",
    /* 56 */ "Tap On Noodles",
    /* 57 */ "Tap On Noodles Fryer",
    /* 58 */ "Tap On Egg",
    /* 59 */ "Tap On Corn",
    /* 60 */ "Tap On Chicken",
    /* 61 */ "Tap On Takoyaki",
    /* 62 */ "Tap On Takoyaki Fryer",
    /* 63 */ "Tap On Green Laver",
    /* 64 */ "Tap On Red Sauce",
    /* 65 */ "Tap on Green Sauce",
};

// Restaurant 6
inline constexpr std::array<Key, 20> tutorialLevel6Text = {
    /*  0 */ "Tap on Rice",
    /*  1 */ "Tap on Coocked Rice",
    /*  2 */ "Tap on Plate",
    /*  3 */ "Tap on Fish",
    /*  4 */ "Tap on Fried Fish",
    /*  5 */ "Tap on Ice Block",
    /*  6 */ "Tap on Bowl",
    /*  7 */ "Tap on Coconut Cutter",
    /*  8 */ "Tap on Coconut",
    /*  9 */ "Tap on Crabs",
    /* 10 */ "Tab on Mussels",
    /* 11 */ "Tab on Shrimps",
    /* 12 */ "Tab on Fried Rice",
    /* 13 */ "Tab on Lemon",
    /* 14 */ "Tab on Chillies",
    /* 15 */ "Tab on Red Sauce",
    /* 16 */ "Tab on White Sauce",
    /* 17 */ "Tab on Banana",
    /* 18 */ "Tab on Berries",
    /* 19 */ "Tab on Strawberries",
};

// Restaurant 7
inline constexpr std::array<Key, 18> tutorialTextTable7 = {
    /*  0 */ "Tap on Milk Glass",
    /*  1 */ "Tap on Wafer",
    /*  2 */ "Tap On Wafer Oven",
    /*  3 */ "Tap on Wafer Plate",
    /*  4 */ "Tap on Chocolate Flower",
    /*  5 */ "Tap on Banana Slices",
    /*  6 */ "Tap on Chocolate",
    /*  7 */ "Tap On Icecream",
    /*  8 */ "Tap on Candies",
    /*  9 */ "Tap on Berries",
    /* 10 */ "Tap on Strawberries",
    /* 11 */ "Tap on PineApple",
    /* 12 */ "Tap on Cake Machine",
    /* 13 */ "Tap on Cake Plate",
    /* 14 */ "Tap on IceCream Machine",
    /* 15 */ "Tap on IceCream Plate",
    /* 16 */ "Tap on Pista",
    /* 17 */ "Tap on Candies",
};

// Restaurant 8
inline constexpr std::array<Key, 19> tutorialTextTable8 = {
    /*  0 */ "Tap on Juice Glass",
    /*  1 */ "Tap on Soop Bowl",
    /*  2 */ "Tap On Soop Plate",
    /*  3 */ "Tap on Eggs",
    /*  4 */ "Tap on Plate",
    /*  5 */ "Tap on Chocolate",
    /*  6 */ "Tap On Icecream",
    /*  7 */ "Tap on furnace",
    /*  8 */ "Tap on Berries",
    /*  9 */ "Tap on Strawberry Icecream",
    /* 10 */ "Tap on Cone",
    /* 11 */ "Tap on Sprinkles",
    /* 12 */ "Tap on Pomegranate",
    /* 13 */ "Tap on IceCream Machine",
    /* 14 */ "Tap on IceCream Plate",
    /* 15 */ "Tap on Pista",
    /* 16 */ "Tap on Strawberry",
    /* 17 */ "Tap on Vanila Icecream",
    /* 18 */ "Tap on Mango Icecream",
};

// Restaurant 9
inline constexpr std::array<Key, 18> tutorialTextEvent2 = {
    /*  0 */ "Tap on Bread",
    /*  1 */ "Tap on Susage",
    /*  2 */ "Tap on Cooked Susage",
    /*  3 */ "Tap on HotDog Plate",
    /*  4 */ "Tap on Kitchup",
    /*  5 */ "Tap on Tomato Salad",
    /*  6 */ "Tap on Onion Salad",
    /*  7 */ "Tap on Mustard",
    /*  8 */ "Tap on Rice",
    /*  9 */ "Tap on Meatballs",
    /* 10 */ "Tap on Cooked Meatballs",
    /* 11 */ "Tap on Plate",
    /* 12 */ "Tap on Curry ",
    /* 13 */ "Tap on Cooked Curry",
    /* 14 */ "Tap on Rainbow Salad",
    /* 15 */ "Tap on Detox",
    /* 16 */ "Tap on Fryer",
    /* 17 */ "Tap on Fries",
};

// Restaurant 10
inline constexpr std::array<Key, 14> tutorialTextEvent3 = {
    /*  0 */ "Tap on flour",
    /*  1 */ "Tap on Vegitable and Eggs",
    /*  2 */ "Tap on Pan",
    /*  3 */ "Tap on Plate",
    /*  4 */ "Tap on Fruits",
    /*  5 */ "Tap on Berries Salad",
    /*  6 */ "Tap on Brocoly Salad",
    /*  7 */ "Tap on Meat",
    /*  8 */ "Tap on Vegitable",
    /*  9 */ "Tap on Grill",
    /* 10 */ "Tap on Salad Plate",
    /* 11 */ "Tap on Shrimps",
    /* 12 */ "Tap on Maker",
    /* 13 */ "Tap on Drink",
};

// Restaurant 11
inline constexpr std::array<Key, 19> tutorialTextTable11 = {
    /*  0 */ "Tap on Brinjal",
    /*  1 */ "Tap on Cooked Brinjal",
    /*  2 */ "Tap on Brinjal Plate",
    /*  3 */ "Tap on Tomato Sauce",
    /*  4 */ "Tap on Tea Cup",
    /*  5 */ "Tap on Beef and pepper Bowl",
    /*  6 */ "Tap on shish kebabs",
    /*  7 */ "Tap on Plate",
    /*  8 */ "Tap on Rice",
    /*  9 */ "Tap on Sushi",
    /* 10 */ "Tap on Sushi Plate",
    /* 11 */ "Tap on Wasabi paste",
    /* 12 */ "Tap on Vinegar",
    /* 13 */ "Tap on Pickle",
    /* 14 */ "Tap on Salmon Fish",
    /* 15 */ "Tap on Omelette",
    /* 16 */ "Tap on Shime saba fish",
    /* 17 */ "Tap on Jowar Bowl",
    /* 18 */ "Tap on Onion And Meat Bowl",
};

// Restaurant 12
inline constexpr std::array<Key, 18> tutorialTextTable12 = {
    /*  0 */ "Tap on Egg",
    /*  1 */ "Tap on Fried Egg",
    /*  2 */ "Tap on Plate",
    /*  3 */ "Tap on Fries",
    /*  4 */ "Tap on Steak",
    /*  5 */ "Tap on Toaster",
    /*  6 */ "Tap on Slice",
    /*  7 */ "Tap on Cake",
    /*  8 */ "Tap on Berries",
    /*  9 */ "Tap on Chocolate",
    /* 10 */ "Tap on Ice-Cream",
    /* 11 */ "Tap on Oven",
    /* 12 */ "Tap on Cherry",
    /* 13 */ "Tap on Freezer",
    /* 14 */ "Tap on Waffer",
    /* 15 */ "Tap on Furnace",
    /* 16 */ "Tap on Cream",
    /* 17 */ "Tap on Fruits",
};

// Restaurant 13
inline constexpr std::array<Key, 16> tutorialTextTable13 = {
    /*  0 */ "Tap on Blueberry",
    /*  1 */ "Tap on Pan",
    /*  2 */ "Tap on Plate",
    /*  3 */ "Tap on Glass",
    /*  4 */ "Tap on Seaweed",
    /*  5 */ "Tap on Salad",
    /*  6 */ "Tap on Butter sauce",
    /*  7 */ "Tap on Shells",
    /*  8 */ "Tap on Marrow",
    /*  9 */ "Tap on Pie",
    /* 10 */ "Tap on Oven",
    /* 11 */ "Tap on Mesh Potato",
    /* 12 */ "Tap on Cream",
    /* 13 */ "Tap on Squab Meat",
    /* 14 */ "Tap on Snail",
    /* 15 */ "Tap on Grill",
};

// Restaurant 14
inline constexpr std::array<Key, 16> tutorialTextTable14 = {
    /*  0 */ "Tap on Steak",
    /*  1 */ "Tap on Egg",
    /*  2 */ "Tap on Plate",
    /*  3 */ "Tap on Cup",
    /*  4 */ "Tap on Stainer",
    /*  5 */ "Tap on Musturd Sauce",
    /*  6 */ "Tap on Herbs",
    /*  7 */ "Tap on Onion",
    /*  8 */ "Tap on Bread",
    /*  9 */ "Tap on Mishroom",
    /* 10 */ "Tap on Sweet Roll",
    /* 11 */ "Tap on Ice Cream",
    /* 12 */ "Tap on Waffer",
    /* 13 */ "Tap on Fruits",
    /* 14 */ "Tap on Chocolate",
    /* 15 */ "Tap on Furnance",
};
// clang-format on

} // namespace GameConstants
} // namespace marvoni
