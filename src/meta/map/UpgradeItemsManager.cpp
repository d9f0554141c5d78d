/*
 * Each question about the upgrades is put to the whole list of cards, and two small tests do most
 * of the deciding: is the card an unfinished one of the selected restaurant, and can it be bought
 * with the coins held. The target screen first asks whether anything is left to upgrade, and the
 * mark on its button then asks whether anything deserves a look now. Coins are read anew on each
 * call.
 */
#include "meta/map/UpgradeItemsManager.h"

#include "catalogue/ProductsGame.h"
#include "core/GameEconomy.h"
#include "engine/effects/Animator.h"
#include "engine/objects/Schema.h"
#include "meta/map/UpgradesAndLevelUI.h"
#include "shift/cards/UpgradeItems.h"

#include <algorithm>

namespace marvoni {
namespace {

bool isStillWanted(const Ref<UpgradeItems>& card) {
    return card->tableNumber == economy().gpNumber && !card->isUpgradedComplete;
}

bool canBeBought(const Ref<UpgradeItems>& card, int coins) {
    return isStillWanted(card) && card->isUnlocked && coins >= card->priceOfUpgrade;
}

} // namespace

void UpgradeItemsManager::clickOnItemForUpgrade(Ref<UpgradeItems> card) {
    ui->clickOnItemForUpgrade(card);
}

// Works on the cards as they stand, without a refresh. Locked cards keep their box, and unlocked
// ones of another restaurant get the plain open box.
void UpgradeItemsManager::recommendOption() {
    const int coins = economy().get(SET_GET_TOTAL_COINS_OF_GAME);
    for (const auto& card : upgradeItems)
        if (card->isUnlocked)
            card->showBox(canBeBought(card, coins) ? UpgradeItems::affordableBox : UpgradeItems::openBox);
}

// Also true when the selected restaurant has no cards at all, which keeps the upgrade button away.
bool UpgradeItemsManager::checkIsAllItemsUpgraded() {
    updateAllUpgrades();
    return std::ranges::none_of(upgradeItems, isStillWanted);
}

// A card's own recommendation counts whatever its restaurant or price.
bool UpgradeItemsManager::isAnyRecomendationAvailabe() {
    updateAllUpgrades();
    const int coins = economy().get(SET_GET_TOTAL_COINS_OF_GAME);
    return std::ranges::any_of(upgradeItems, [coins](const auto& card) {
        return canBeBought(card, coins) || card->isRecommendationAvailable;
    });
}

void UpgradeItemsManager::upgradeAllITemStatus() {
    updateAllUpgrades();
    catalogue().loadTableStuff(economy().gpNumber);
}

void UpgradeItemsManager::updateAllUpgrades() {
    for (const auto& card : upgradeItems)
        card->updateStatusOfUpgrade();
}

void UpgradeItemsManager::describe(Schema<UpgradeItemsManager>& schema) {
    schema.link("ui", &UpgradeItemsManager::ui).link("upgradeItems", &UpgradeItemsManager::upgradeItems);
}

void ExclaimationAnimationHandler::shouldUpgradeButtonAnimate() {
    const bool isWorthALook = cards->isAnyRecomendationAvailabe();
    setActive(isWorthALook);
    if (isWorthALook)
        animationOfUpgradeButton->play();
    else
        animationOfUpgradeButton->stop();
}

void ExclaimationAnimationHandler::describe(Schema<ExclaimationAnimationHandler>& schema) {
    schema.link("animationOfUpgradeButton", &ExclaimationAnimationHandler::animationOfUpgradeButton)
        .link("cards", &ExclaimationAnimationHandler::cards);
}

} // namespace marvoni
