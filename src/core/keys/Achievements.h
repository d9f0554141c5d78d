// Each string is both an achievement's title and the saved key of its progress.
#pragma once

#include "core/Key.h"

namespace marvoni {
// Fixes the texts by which achievements are known, as compile-time constants with no logic of
// their own. Because one text serves both the screen and the save, rewording a title also moves
// its progress to a new key and leaves the old value behind. Being inline, the constants are
// shared by the source files that include them, and the inline namespace lets code write
// marvoni::Good_Day without naming GameConstants.
inline namespace GameConstants {

// clang-format off
inline constexpr Key Nonstop_Cooking_Chef = "Nonstop Cooking Chef";
inline constexpr Key Out_of_Coins = "Out of Coins";
// The exclamation mark belongs to the key, though the constant's name cannot carry it.
inline constexpr Key Good_Day = "Good Day!";
inline constexpr Key Prefect_Cook = "Prefect Cook";
inline constexpr Key Being_Lazy = "Being Lazy";
inline constexpr Key Happy_Customers_Reward = "Happy Customers Reward";
inline constexpr Key Customers_Satisfaction = "Customers Satisfaction";
inline constexpr Key Bonus_Customer = "Bonus Customer";
// The text ends in a blank that is part of the key. Without it the lookup would use a different
// key and miss progress already saved.
inline constexpr Key Top_Performer = "Top Performer ";
inline constexpr Key Food_on_Fire = "Food on Fire";
inline constexpr Key Rewarded_Chef = "Rewarded Chef";
inline constexpr Key Hot_Summer_Cold_Winter = "Hot Summer/Cold Winter";
inline constexpr Key Famous_Restaurant_in_Town = "Famous Restaurant in Town";
inline constexpr Key Coffee_Tycoon = "Coffee Tycoon";
inline constexpr Key Highly_Rated = "Highly Rated";
inline constexpr Key Popular_Restaurant = "Popular Restaurant";
inline constexpr Key Overtime_Reward = "Overtime Reward";
inline constexpr Key Make_Investments = "Make Investments";
inline constexpr Key Expansion_Master = "Expansion Master";
inline constexpr Key Experience_Chef = "Experience Chef";
inline constexpr Key Attendance_Reward = "Attendance Reward";
// Differs from Quick_service further down by the case of one letter, in name and text alike. They
// are two separate keys, so check the capital S before using either.
inline constexpr Key Quick_Service = "Quick Service";
inline constexpr Key Regular_Player = "Regular Player";
// The underscore is in the text itself, while Rich_In_Coins below has blanks. Turning a name's
// underscores into blanks is therefore no way to get its key.
inline constexpr Key Industrious_Cook = "Industrious_Cook";
inline constexpr Key Rich_In_Coins = "Rich In Coins";
inline constexpr Key Over_Scorer = "Over Scorer";
inline constexpr Key Bad_Day = "Bad Day";
inline constexpr Key Swift_Service = "Swift Service";
inline constexpr Key Manful_Cook = "Manful Cook ";
inline constexpr Key Food_Savior = "Food Savior";
inline constexpr Key Lucky_Chef = "Lucky Chef";
inline constexpr Key Hoarding_Money = "Hoarding Money";
inline constexpr Key Top_Kitchen_Up_grader = "Top Kitchen Up grader";
inline constexpr Key Unmatched_Service = "Unmatched Service";
inline constexpr Key Quench_Customers_Thirst = "Quench Customers Thirst";
inline constexpr Key Best_Baker = "Best Baker";
inline constexpr Key New_World = "New World ";
inline constexpr Key Wasted = "Wasted";
inline constexpr Key Ultimate_Upgrader = "Ultimate Upgrader";
inline constexpr Key Be_a_Millionaire = "Be a Millionaire ";
inline constexpr Key Max_Upgrades = "Max Upgrades";
inline constexpr Key Big_investor = "Big investor ";
inline constexpr Key Tips_Collector = "Tips Collector";
// Another text that keeps its underscore, so the title and the saved key both contain it.
inline constexpr Key Star_Chef = "Star_Chef";
inline constexpr Key Delicious_Crabs = "Delicious Crabs";
inline constexpr Key Fresh_Octopus = "Fresh Octopus";
inline constexpr Key Octopus_Sauce = "Octopus Sauce";
inline constexpr Key Crab_Pasta = "Crab Pasta";
inline constexpr Key White_Sauce = "White Sauce";
inline constexpr Key Kitchen_Upgrade = "Kitchen Upgrade";
inline constexpr Key Mexican_Special_Juice = "Fresh Octopus";
inline constexpr Key New_Juice_Arrival = "New Juice Arrival";
inline constexpr Key Salad_Machine = "Salad Machine";
inline constexpr Key Organic_Salad = "Organic Salad";
inline constexpr Key Quick_service = "Quick service";
inline constexpr Key Lighting_Fast = "Lighting Fast";
inline constexpr Key Serving_Plates = "Serving Plates";
inline constexpr Key New_Kitchen = "New Kitchen";
inline constexpr Key Make_more_orders = "Make more orders";
inline constexpr Key Max_Stoves = "Max Stoves";
inline constexpr Key Inflammable_Kitchen = "Inflammable Kitchen";
// clang-format on

} // namespace GameConstants
} // namespace marvoni
