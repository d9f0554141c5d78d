// The upgrade windows, and buying a card's next step: with coins, or with every coin held and gems on top.
#include "core/GameEconomy.h"
#include "core/SoundManager.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "meta/map/LevelAndUpgradeManager.h"
#include "meta/map/UpgradeItemsManager.h"
#include "meta/map/UpgradesAndLevelUI.h"
#include "shift/cards/UpgradeItems.h"
#include "shift/screens/Dialog.h"
#include "tutorial/Tutorial.h"

namespace marvoni {
namespace {

constexpr Colour tooDear = Colour::hex(0xe02f3a);

// An empty picture list means that the card has no such step, and the row is hidden. Otherwise the
// list needs two pictures, before and after: numbers 3 and 4 put 3 beside the first picture and 4
// beside the second. With only one picture, `at` throws.
void showStep(Ref<Object> row, const std::array<Ref<Image>, 2>& icons, const std::vector<Picture>& pictures,
              const std::array<Ref<Text>, 2>& labels, std::array<int, 2> numbers) {
    row->setActive(!pictures.empty());
    if (pictures.empty())
        return;
    for (std::size_t side = 0; side < icons.size(); ++side) {
        icons[side]->picture = pictures.at(side);
        labels[side]->setNumber(numbers[side]);
    }
}

} // namespace

void UpgradesAndLevelUI::openUpgradeWindow() {
    clickOnUpgradeButton(economy().gpNumber);
}

void UpgradesAndLevelUI::clickOnUpgradeButton(int restaurantIndex) {
    Tutorial::offTutorial();
    // Ends the stage in which isUpgradeHintDue asks for the hint at every opening; from here on it
    // is once a level.
    saved().setInt(upgradeClickedToturial, 1);
    targetScreen->parent()->hide();
    targetScreen->hide();
    sounds().buttonSound();
    sounds().popUpSound();
    // clickOnContineuButton hides this object together with the windows, so it has to be shown
    // again before a window can be seen.
    show();
    // A window is recognised by the restaurant of a card inside it, so each window needs at least
    // one card, and its cards should share a tableNumber.
    for (const auto& window : upgradeWindows)
        window->setActive(window->getInChildren<UpgradeItems>()->tableNumber == restaurantIndex);
}

void UpgradesAndLevelUI::clickOnContineuButton() {
    sounds().buttonSound();
    sounds().popDownSound();
    hide();
    for (const auto& window : upgradeWindows)
        window->hide();
}

// A locked card only gets a notice and does not become the request. For an unlocked one, the card
// and the coin count are stored before the two fill methods run, because those read them, and so
// do the buy buttons later.
void UpgradesAndLevelUI::clickOnItemForUpgrade(Ref<UpgradeItems> card) {
    if (!card->isUnlocked)
        return openInformation("Unlocks at Level " + std::to_string(card->unlockLevelNumber));
    upgradeItemForRequest = card;
    totalCoins = economy().get(SET_GET_TOTAL_COINS_OF_GAME);
    commonInformationForUpgradedItem();
    showShortOfCoins();
    openDialog(upgradeItemDialogue);
}

void UpgradesAndLevelUI::commonInformationForUpgradedItem() {
    const UpgradeItems& card = *upgradeItemForRequest;
    nameOfUpgrade->text = card.nameOfItem;
    // unlockedNumber serves as the index, so the card needs a picture for the step it has reached.
    pictureOfUpgrade->picture = card.upgradeImages.at(card.unlockedNumber);
    textOfInformation[0]->setNumber(card.priceOfUpgrade);
    showStep(quatityInformationPart, quantityImageOfDialogue, card.quantityImage, textQuantityOfDialogue,
             {card.quantityFrom, card.quantityTo});
    showStep(advantageInformationPart, advatageImageOfDialogue, card.advantageImage, textAdvantageOfDialogue,
             {card.advantageFrom, card.advantageTo});
}

// Fills the labels whether or not the coins suffice; only the extra part and the colour depend on
// it. With 300 coins against a price of 500 the price turns red and the part appears, while
// exactly 500 coins are enough. The colour is set in both cases because the same label serves one
// card after another.
void UpgradesAndLevelUI::showShortOfCoins() {
    const UpgradeItems& card = *upgradeItemForRequest;
    const bool isShort = totalCoins < card.priceOfUpgrade;
    dialogueInformationPart->setActive(isShort);
    textOfInformation[0]->colour = isShort ? tooDear : Text::ink;
    textOfInformation[1]->setNumber(totalCoins);
    textOfInformation[2]->setNumber(card.requiredGems);
    textOfInformation[3]->setNumber(card.priceOfUpgrade);
    textOfInformation[4]->text = "/" + std::to_string(totalCoins);
    textOfInformation[5]->setNumber(totalCoins);
    textOfInformation[6]->setNumber(card.requiredGems);
}

// Either buys at once or moves on to the offer to pay with gems; the first dialogue closes both
// ways. The request stays stored, since the second dialogue works on the same card.
void UpgradesAndLevelUI::clickOnBuyUpgradeButton() {
    const int price = upgradeItemForRequest->priceOfUpgrade;
    if (totalCoins >= price)
        upgradeClickedItem(price, 0);
    else
        openDialog(outOfCurrencyDialogue);
    closeDialogueOfUpgradeDialogue(upgradeItemDialogue);
}

// The gems make up for the missing coins. With 300 coins, a price of 500 and requiredGems of 10,
// the player pays all 300 coins and 10 gems. Holding fewer gems than that opens the shop instead,
// and nothing is spent.
void UpgradesAndLevelUI::clickOnBuyUpgradeFromOutOfCurrencyButton() {
    closeDialogueOfUpgradeDialogue(outOfCurrencyDialogue);
    const int gems = upgradeItemForRequest->requiredGems;
    if (economy().get(SET_GET_TOTAL_GEMS_OF_GAME) < gems)
        openShopDialogue(nullptr);
    else
        upgradeClickedItem(totalCoins, gems);
}

// Takes the payment and then upgrades the requested card. It does not check the balance: both
// callers have compared coins or gems before they get here. A purchase with coins alone passes 0
// gems and leaves the gem count untouched.
void UpgradesAndLevelUI::upgradeClickedItem(int coins, int gems) {
    sounds().upgradeItemSound();
    economy().subtract(SET_GET_TOTAL_COINS_OF_GAME, coins);
    showCoins();
    if (gems > 0) {
        economy().subtract(SET_GET_TOTAL_GEMS_OF_GAME, gems);
        showGems();
    }
    upgradeItemForRequest->recommendItem(false);
    // This is the card's own method of the same name, not a call back into this one.
    upgradeItemForRequest->upgradeClickedItem();
    // Two cards may share one level.
    levelAndUpgradeManager->upgradeItemsManager->updateAllUpgrades();
}

void UpgradesAndLevelUI::clickOnCrossButtonOfUpgradeDialogue() {
    closeDialogueOfUpgradeDialogue(upgradeItemDialogue);
}

// Shared by the cross button and both buy buttons, so that each way out of a dialogue sounds the
// same.
void UpgradesAndLevelUI::closeDialogueOfUpgradeDialogue(Ref<Object> dialogue) {
    sounds().buttonSound();
    sounds().popDownSound();
    closeDialog(dialogue);
}

void UpgradesAndLevelUI::describeUpgradeScreen(Schema<UpgradesAndLevelUI>& schema) {
    using Self = UpgradesAndLevelUI;
    schema.state("upgradeItemForRequest", &Self::upgradeItemForRequest)
        .field("upgradeWindows", &Self::upgradeWindows)
        .field("upgradeItemDialogue", &Self::upgradeItemDialogue)
        .field("outOfCurrencyDialogue", &Self::outOfCurrencyDialogue)
        .field("nameOfUpgrade", &Self::nameOfUpgrade)
        .field("pictureOfUpgrade", &Self::pictureOfUpgrade)
        .field("textOfInformation", &Self::textOfInformation)
        .field("dialogueInformationPart", &Self::dialogueInformationPart)
        .field("quatityInformationPart", &Self::quatityInformationPart)
        .field("quantityImageOfDialogue", &Self::quantityImageOfDialogue)
        .field("textQuantityOfDialogue", &Self::textQuantityOfDialogue)
        .field("advantageInformationPart", &Self::advantageInformationPart)
        .field("advatageImageOfDialogue", &Self::advatageImageOfDialogue)
        .field("textAdvantageOfDialogue", &Self::textAdvantageOfDialogue)
        .action("openUpgradeWindow", &Self::openUpgradeWindow)
        .action("clickOnUpgradeButton", &Self::clickOnUpgradeButton)
        .action("clickOnContineuButton", &Self::clickOnContineuButton)
        .action("clickOnBuyUpgradeButton", &Self::clickOnBuyUpgradeButton)
        .action("clickOnBuyUpgradeFromOutOfCurrencyButton", &Self::clickOnBuyUpgradeFromOutOfCurrencyButton)
        .action("clickOnCrossButtonOfUpgradeDialogue", &Self::clickOnCrossButtonOfUpgradeDialogue);
}

} // namespace marvoni
