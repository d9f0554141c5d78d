/*
 * Draws an upgrade card as locked, open or complete and decides whether it is recommended. At the
 * start the derived class works out the figures, then calls either lockUpgradeHandling or
 * changeStatusOfUpgradeItem, which read them from the shared fields. A tap passes the card to its
 * list, and a redraw of an unlocked card asks the list to refresh in turn.
 */
#include "shift/cards/UpgradeItems.h"

#include "core/GameEconomy.h"
#include "core/SoundManager.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shift/cards/CardList.h"

namespace marvoni {

void UpgradeItems::describe(Schema<UpgradeItems>& schema) {
    schema.link("upgradeItemsManager", &UpgradeItems::upgradeItemsManager)
        .field("nameOfItem", &UpgradeItems::nameOfItem)
        .field("tableNumber", &UpgradeItems::tableNumber)
        .field("cardImage", &UpgradeItems::cardImage)
        .field("upgradeImages", &UpgradeItems::upgradeImages)
        .field("advantageImage", &UpgradeItems::advantageImage)
        .field("quantityImage", &UpgradeItems::quantityImage)
        .field("differentButtons", &UpgradeItems::differentButtons)
        .field("priceInfo", &UpgradeItems::priceInfo)
        .field("coinsInfoText", &UpgradeItems::coinsInfoText)
        .field("finishUpgradeImage", &UpgradeItems::finishUpgradeImage)
        .field("boxImage", &UpgradeItems::boxImage)
        .field("unlockLevelText", &UpgradeItems::unlockLevelText)
        .field("recommendationMark", &UpgradeItems::recommendationMark)
        .field("stepMarks", &UpgradeItems::stepMarks)
        .state("priceOfUpgrade", &UpgradeItems::priceOfUpgrade)
        .state("requiredGems", &UpgradeItems::requiredGems)
        .state("unlockedNumber", &UpgradeItems::unlockedNumber)
        .state("quantityFrom", &UpgradeItems::quantityFrom)
        .state("quantityTo", &UpgradeItems::quantityTo)
        .state("advantageFrom", &UpgradeItems::advantageFrom)
        .state("advantageTo", &UpgradeItems::advantageTo)
        .state("unlockLevelNumber", &UpgradeItems::unlockLevelNumber)
        .state("isUpgradedComplete", &UpgradeItems::isUpgradedComplete)
        .state("isUnlocked", &UpgradeItems::isUnlocked)
        .state("isRecommendationAvailable", &UpgradeItems::isRecommendationAvailable)
        .action("clickOnUpgrade", &UpgradeItems::clickOnUpgrade);
}

void UpgradeItems::onStart() {
    updateStatusOfUpgrade();
}

void UpgradeItems::clickOnUpgrade() {
    sounds().buttonSound();
    upgradeItemsManager->clickOnItemForUpgrade(this);
}

// Sets the flag and the mark together, so that code reading the flag agrees with what the player
// sees.
void UpgradeItems::recommendItem(bool shouldShow) {
    isRecommendationAvailable = shouldShow;
    recommendationMark->setActive(shouldShow);
}

void UpgradeItems::showBox(BoxLook look) {
    priceInfo->image()->picture = differentButtons[look];
}

// unlockLevelNumber must be set before this call, as the label is built from it. Only the children
// of the price box are hidden; the box itself stays to show its locked look.
void UpgradeItems::lockUpgradeHandling() {
    isUnlocked = false;
    showBox(lockedBox);
    for (const auto& element : priceInfo->children())
        element->hide();
    cardImage->setEnabled(false);
    unlockLevelText->text = "Level " + std::to_string(unlockLevelNumber);
    unlockLevelText->show();
}

void UpgradeItems::changeStatusOfUpgradeItem(bool isComplete) {
    isUpgradedComplete = isComplete;
    boxImage->hide();
    unlockLevelText->hide();
    cardImage->setEnabled(true);
    // unlockedNumber counts from 1, so 1 to 3 pick pictures 0 to 2, and `at` throws for a card
    // whose step was not worked out.
    cardImage->picture = upgradeImages.at(unlockedNumber - 1);
    for (int step = 0; step < std::ssize(stepMarks); ++step)
        stepMarks[step]->setActive(step < unlockedNumber - 1);

    showBox(openBox);
    for (const auto& element : priceInfo->children())
        element->show();
    coinsInfoText->setNumber(priceOfUpgrade);
    // A complete card has no new price; the number written above may be an old one, and hiding the
    // whole box keeps it out of sight.
    priceInfo->setActive(!isComplete);
    finishUpgradeImage->setActive(isComplete);
    get<Button>()->interactable = !isComplete;
    if (isComplete)
        recommendItem(false);
    else
        showRecomendation();
    // Comes last, when price and state are settled, because the list judges by them what the
    // player can afford. A card without a list skips it.
    if (upgradeItemsManager)
        upgradeItemsManager->recommendOption();
}

int UpgradeItems::levelForRecommendation() const {
    return economy().levelNumber;
}

void UpgradeItems::showRecomendation() {
    // For levels 5 and 12, step 2 is recommended from level 12 on. Below that the mark is left as
    // it is, so one that a derived class has already shown stays. A complete card must not come
    // here: the array holds only two levels.
    if (levelForRecommendation() >= levelNumbersForUpgrade.at(unlockedNumber - 1))
        recommendItem(true);
}

} // namespace marvoni
