// Saved keys of the game as a whole. They are the save's format: never correct their spelling or their blanks.
#pragma once

#include "core/Key.h"

namespace marvoni {
inline namespace GameConstants {

// clang-format off
// What the player owns; read and changed through the counters of GameEconomy
inline constexpr Key numberOfExtraVailableCustomers = "NumberOfExtraVailableCustomers";
inline constexpr Key numberOfExtraVailableTime = "NumberOfExtraVailableTimeInSeconds";
inline constexpr Key numberOfSecondChance = "NumberOfSecondChanceAvailable";
inline constexpr Key numberOfInstantCookBoosts = "TotalNumberOFInstantBoosts";
inline constexpr Key numberOfCustomerBoosts = "TotalNumberOFCustomersBoosts";
inline constexpr Key numberOfDoubleCoinsBoosts = "TotalNumberOFDoubleCoinsBoosts";
inline constexpr Key numberOfAutoServeCustomerBoosts = "TotalNumberOFAutoServeCustomerBoosts";
inline constexpr Key numberOfNoBurnBoosts = "TotalNumberOFNoBurnBoosts";
inline constexpr Key totalCoins = "TotalCoins";
inline constexpr Key totalGems = "TotalGemsOfTheGame";
inline constexpr Key totalEnergy = "TotalEnergyOfTheGame";
inline constexpr Key totalCupCakes = "TotalCupCakesOfTheGame";
inline constexpr Key deliveryOfCupCakes = "deliveryOfCupCakesOfTheGame";
inline constexpr Key numberOFDeliveryOfCupCakes = " numberOFDeliveryOfCupCakesOfTheGame";
inline constexpr Key totalCandies = "TotalCandiesOfTheGame";

// Power-ups: whether each is chosen for the next shift, and whether the hand has introduced its button
inline constexpr Key noBurnBoostFirstUse = "noBurnStoveBoostFirstUse";
inline constexpr Key instantCookBoostFirstUse = "instantCookBoostFirstUse";
inline constexpr Key noAngryCustomerBoostFirstUse = "noAngryCustomerBoostFirstUse";
inline constexpr Key autoServeBoostFirstUse = "noAutoServeBoostFirstUse";
inline constexpr Key doubleCoinsBoostFirstUse = "doubleCoinsBoostFirstUse";
inline constexpr Key noAngryCustomer = "isAutoOnOfCustomer";
inline constexpr Key noBurnStove = "isAutoOnOfStove";
inline constexpr Key instantCooking = "isInstantCookingOn";
inline constexpr Key doubleCoins = "isDoubleCoinsOn";
inline constexpr Key autoServeCustomers = "autoServeCustomersOn";

// The energy refill
inline constexpr Key lifeRestoreStatus = "LifeRestoreStatus";
inline constexpr Key energyTimeToStore = "SaveSecStatusForEnergy";
inline constexpr Key energyTimeInMiliSecondsToStore = "energyTimeInMiliSecondsToStore";
inline constexpr Key energyTimeInMiliSecondsForDifference = "energyTimeInMiliSecondsDorDifference";
inline constexpr Key isEnergyTimeInMiliSecondsStoreForDifference = "isEnergyTimeInMiliSecondsStoreForDifference";
inline constexpr Key isCurrentTimeSavedForEnergy = "isCurrentTimeSaveForEnergy";
inline constexpr Key minSavedForEnergy = "MinSavedForEnergy";
inline constexpr Key differenceMinSavedForEnergy = "differenceMinSavedForEnergy";
inline constexpr Key energyDownStatus = "EnergyDownStatus";
inline constexpr Key secSavedForEnergy = "secSavedForEnergy";
inline constexpr Key firstTimeGiveAssets = "firstTimeGiveAssets";
inline constexpr Key isTimerRunningForEnergy = "isTimerRunningForEnergy";

// The countdowns of the cupcake maker and the prize wheel
inline constexpr Key isTimerRunningForCupCakeMaker = "isTimerRunningForCupCakeMaker";
inline constexpr Key cupCakeMakerTimeInMiliSecondsToStore = "cupCakeMakerTimeInMiliSecondsToStore";
inline constexpr Key cupCakeMakerTimeToStore = "cupCakeMakerTimeToStore";
inline constexpr Key isTimerRunningForSpinWheel = "isTimerRunningForSpinWheel";
inline constexpr Key spinWheelTimeInMiliSecondsToStore = "spinWheelTimeInMiliSecondsToStore";
inline constexpr Key spinWheelTimeToStore = "spinWheelTimeToStore";
/// 1 once the moments above are in universal time. Older saves hold them in the local time of the day they were written.
inline constexpr Key momentsInUniversalTime = "MomentsInUniversalTime";

// Progress. Most are prefixes, followed by a level number, an event's name or an object's name
inline constexpr Key levelNumber_MG = "levelNumber_MG";
inline constexpr Key runtutorialForSideTarget = "RunTutorialForSideTarget_";
inline constexpr Key keyGot = "GotKeyOfLevel";
inline constexpr Key eventLettersGot = "GotLetterOfEventLevel";
/// Followed by a main level: 1 once that level has led its beginner
inline constexpr Key tutorialLevel1Status = "First_Level_Status";
/// The same for an event level. Older saves kept both roads' levels under the main road's key
inline constexpr Key eventLevelFirstPlayStatus = "First_Event_Level_Status";
/// Followed by a restaurant index, "_" and a level: the keys that the level's lead, not yet finished, has written
inline constexpr Key unfinishedLead = "UnfinishedLead_";
inline constexpr Key keyValue = "KeyValueOfResturent";
inline constexpr Key eventLettersValue = "LetterValueOfEvents";
inline constexpr Key subLevels = "SubLevelsOfResturent";
inline constexpr Key unlockItemsStatus = "Unlock_Item_Status";
inline constexpr Key giftOpenStatus = "isThisGiftWithNmaeOpen";
inline constexpr Key eventGiftOpenStatus = "isThisEventGiftWithNmaeOpen";
inline constexpr Key levelNumber = "LevelNumber";

// Events
inline constexpr Key selectedEventName = "SelectedEventName";
inline constexpr Key event1Name = "EVENT_1";
inline constexpr Key isEventSelected = "IS_EVENT_SELECTED";
inline constexpr Key eventSelectedYes = "EVENT_IS_SELECTED";
inline constexpr Key eventSelectedNo = "EVENT_IS_NOT_SELECTED";
inline constexpr Key selectedEventNumber = "SELECTED_EVENT_NUMBER";

// What one scene leaves for the next
inline constexpr Key coinsAndGemsAnimationPlay = "ReadyCoinsAndGemsAnimationPlay";
inline constexpr Key activeSceneName = "ActiveSceneNameIs_";
inline constexpr Key selectedSceneName = "SelectedSceneName";
inline constexpr Key backToLevelName = "backToLevelName";
inline constexpr Key selectedLevelNumber = "selectedLevelNumber";
inline constexpr Key selectedSubLevelNumber = "selectedSubLevelNumber";
inline constexpr Key shouldTargetScreenOn = "shouldTargetScreenOn";

// Settings and housekeeping
inline constexpr Key oldAppVersion = "OldVersionOfApp";
inline constexpr Key soundStatus = "SoundStatus";
inline constexpr Key musicStatus = "MusicStatus";
inline constexpr Key fullScreenStatus = "FullScreenStatus";
inline constexpr Key isRemoveAds = "isAdsRemoved";
inline constexpr Key adsCounter = "AdsCounter";
inline constexpr Key dialogueCounter = "DialogueCounter";

// Reserved: nothing reads or writes these
inline constexpr Key numberOfAutoServeBoosts = "TotalNumberOFAutoServeBoosts";
inline constexpr Key isCoinsGiven = "IsCoinsGiven";
inline constexpr Key SpentTotalCoins = "SpentTotalCoins";
inline constexpr Key saveCurrentMinForEnergy = "SaveMinStatuForEnergy";
inline constexpr Key dailySpinInMiliSecondsToStore = "dailySpinInMiliSecondsToStore";
inline constexpr Key isDailySpinForFirstTime = "isDailySpinForFirstTime";
inline constexpr Key resturenItemToturial = "ResturentItemTotrila";
inline constexpr Key gamePlayNumber = "GamePlayNumber";
inline constexpr Key starsOfGamePlay = "StarsOfGamePlay";
inline constexpr Key rateUsDialogueStatus = "rateUsStatusDialogue";
inline constexpr Key hashCodeKey = "HashCode";
inline constexpr Key assetBundelStatus = "AssetBundelStatus";
inline constexpr Key isunlockAll = "isunlockAll";
inline constexpr Key isUpgradeButtonClicked = "IsUpgradeButtonClicked";
inline constexpr Key offerPackShowCounter = "OfferPackShowCounterCheck";
inline constexpr Key levelStar = "StarsOfLevel";
inline constexpr Key scrolValueConstant = "ScrolValueConstant";
inline constexpr Key levelNumberItemUnlock = "LevelNumberItemUnlock";
inline constexpr Key levelNumberItemUnlockIndex = "LevelNumberItemUnlockIndex";
inline constexpr Key selectedLevelTimeOfCustomer = "SelectedLevelTimeOfCustomer";
inline constexpr Key selectedLevelTargetCustomers = "SelectedLevelTargetCustomers";
inline constexpr Key selectedLevelTotalCustomers = "SelectedLevelTotalCustomers";
inline constexpr Key priceOfCupCake = "PRICE_OF_CUP_CAKE";
// clang-format on

} // namespace GameConstants
} // namespace marvoni
