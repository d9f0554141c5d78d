// The screen controller of a map: its messages, the target screen that leads into a shift, the upgrade windows with
// their purchase dialogs, and the ways to other maps. TargetScreen.cpp and UpgradeScreen.cpp hold those two sides.
#pragma once

#include "shift/screens/UI.h"

#include <array>

namespace marvoni {

class LevelAndUpgradeManager;
class Progress;
class TargetCard;
class UpgradeItems;

class UpgradesAndLevelUI : public UI {
public:
    Ref<LevelAndUpgradeManager> levelAndUpgradeManager;

    // The map and its messages.
    Ref<Object> infoDialogue;
    Ref<Text> infoDialogueText;
    Ref<Object> getEnergyButton;
    Ref<Object> noJobAvaiableDialogue;
    Ref<Object> comingUpDialogue;
    Ref<Object> event1Dialogue;
    Ref<Object> eventRewardDialogue;
    // A map may lack these two.
    Ref<Object> nextWorldButton;
    Ref<Object> truckButton;
    /// The key counters.
    std::vector<Ref<Text>> newEateryText;

    // What a gift box asks for. The lists of pictures have the key's entry first, then the letter's.
    Ref<Object> giftInformationDialogue;
    Ref<Image> iconOfGiftInfo;
    std::vector<Ref<Image>> giftKeysAndLetter;
    std::array<Picture, 2> giftKeysAndLetterIcons;
    std::array<Picture, 2> giftInfoIcons;
    Ref<Text> totalKeysForGiftInfol;
    Ref<Text> requiredKeysTextForGiftInfo;

    // The target screen.
    Ref<Object> targetScreen;
    Ref<Text> textForLevelNumber;
    /// One for each job; the first child of each is the lit star.
    std::vector<Ref<Object>> levelCounterStars;
    std::vector<Ref<Image>> keysOnLevelTarget;
    Ref<Image> fillerOfLevelCounter;
    Ref<TargetCard> targetCard;
    Ref<Object> captionForShowTarget;
    Ref<Object> playButton;
    Ref<Object> placeOfPlayButton;
    /// Its first child is the recommendation mark.
    Ref<Object> upgradeButton;
    /// The restaurant that the play button opens.
    std::string sceneNameToLoad;

    // The upgrade windows, one for each restaurant of the map, are this object's only children.
    std::vector<Ref<Object>> upgradeWindows;
    Ref<Object> upgradeItemDialogue;
    Ref<Object> outOfCurrencyDialogue;
    Ref<Text> nameOfUpgrade;
    Ref<Image> pictureOfUpgrade;
    /// The price; then, for a player short of coins: coins held, gems, price, "/" and coins held, coins held, gems.
    std::array<Ref<Text>, 7> textOfInformation;
    Ref<Object> dialogueInformationPart;
    // Two rows, each with a picture and a number before the step and after it.
    Ref<Object> quatityInformationPart;
    std::array<Ref<Image>, 2> quantityImageOfDialogue;
    std::array<Ref<Text>, 2> textQuantityOfDialogue;
    Ref<Object> advantageInformationPart;
    std::array<Ref<Image>, 2> advatageImageOfDialogue;
    std::array<Ref<Text>, 2> textAdvantageOfDialogue;

    void showInformation(const std::string& message);
    void ShowWhyLevelCantOpen(int required, bool isLevel);
    void ShowWhyLevelCantOpenBundle();
    void showEnergyLowMsg();
    void clickOnGetEnergyButton();
    void showNoJobAvailableDialogue();
    void clickOnOkbuttonOfFindJob();
    void clickOnComingUpBoard();
    void giftInformationsShow(int required);
    void letterGiftInformationsShow(int required);
    void clickOnCrossButtonOfDialogue(Ref<Object> dialogue);
    void updateKeys();
    void offButtonOfRemoveAds();
    void showCoins() override;

    void clickOnEvent1Button();
    void clickOnPlayEvent1Button();
    void clickOnBacktToLevelMap();
    void clickOnBackFromEventButton();
    void clickOnCollectRewardOfEvent();

    void clickOnHomeButton() override;
    void goToMainMenu();
    void clickOnTruckButton();
    void moveToLevelScene(const std::string& name);
    void loadLevelMapBundle(const std::string& name);
    void loadBackLevelFromBundle(const std::string& name);

    void showTargetScreen() override;
    void hideTargetScreen() override;
    void clickOnPlayButtonOfTargetScreen();
    void clickOnShowTargetContent();

    void openUpgradeWindow();
    void clickOnUpgradeButton(int restaurantIndex);
    void clickOnContineuButton();
    void clickOnItemForUpgrade(Ref<UpgradeItems> card);
    void clickOnBuyUpgradeButton();
    void clickOnBuyUpgradeFromOutOfCurrencyButton();
    void clickOnCrossButtonOfUpgradeDialogue();

    void onStart() override;
    static void describe(Schema<UpgradesAndLevelUI>& schema);

private:
    /// Without a sound.
    void openInformation(const std::string& message);
    void showGiftInformation(const Progress& progress, int required);

    void showJobs();
    void promptForUpgrades();
    static void describeTargetScreen(Schema<UpgradesAndLevelUI>& schema);

    void commonInformationForUpgradedItem();
    void showShortOfCoins();
    void upgradeClickedItem(int coins, int gems);
    void closeDialogueOfUpgradeDialogue(Ref<Object> dialogue);
    static void describeUpgradeScreen(Schema<UpgradesAndLevelUI>& schema);

    // The card whose dialog is open, and the coins held when it was tapped.
    Ref<UpgradeItems> upgradeItemForRequest;
    int totalCoins = 0;
};

} // namespace marvoni
