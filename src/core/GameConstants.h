// The game's fixed vocabulary: saved keys, ingredient names and texts. The namespace is inline, so rows name a key
// bare, and code with a member of the same name says `GameConstants::levelNumber`.
#pragma once

#include "core/keys/Achievements.h"
#include "core/keys/Ingredients.h"
#include "core/keys/SavedState.h"
#include "core/keys/StoreProducts.h"
#include "core/keys/Texts.h"
#include "core/keys/TutorialFlags.h"
#include "core/keys/Upgrades.h"

namespace marvoni {
inline namespace GameConstants {

/// The levels whose first job opens with a guided tutorial.
inline constexpr std::array levelNumberForTutorial = {1, 21, 41, 81, 121, 161, 201, 241, 76, 281, 321};

/// What a customer's figure is doing, and its five values.
inline constexpr Key customerState = "Customer State";
inline constexpr int moveAnimCustomer = 0;
inline constexpr int hyAnimCustomer = 1;
inline constexpr int normalAnimCustomer = 2;
inline constexpr int smileAnimCustomer = 3;
inline constexpr int angryAnimCustomer = 4;

/// Not a saved key: screens note here what the rewarded video that is about to play should pay for.
inline std::string checkForWatchVideo = "CheckForRewardedVideo";

} // namespace GameConstants
} // namespace marvoni
