/*
 * Derives a card's state from saved progress and the saved upgrade level, and applies a step that
 * was bought. updateStatusOfUpgrade either locks the card or works out the step on offer, then
 * lets the base class draw it. A purchase writes the new level and figures first and runs that
 * same update again, which moves the card on.
 */
#include "shift/cards/UpgradeCard.h"

#include "core/GameEconomy.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "shift/kitchen/UpgradeLook.h"

#include <algorithm>

namespace marvoni {

namespace {

constexpr int coinsPerGem = 15;
constexpr int extraBurningTime = 2;
constexpr int lastLevel = upgradeLevelCount - 1;

// An empty property stands for an effect that the row lacks, so callers pass each one unchecked.
void change(const Property& property, int amount) {
    if (property)
        economy().set(property, economy().get(property) + amount);
}

} // namespace

void UpgradeCard::describe(Schema<UpgradeCard>& schema) {
    schema.field("linkedCard", &UpgradeCard::linkedCard).field("linkedImages", &UpgradeCard::linkedImages);
}

void UpgradeCard::updateStatusOfUpgrade() {
    if (progress() < row.opensAt) {
        unlockLevelNumber = row.shownLevel;
        lockUpgradeHandling();
        return;
    }
    isUnlocked = true;
    const int level = upgradeLevel(row.key.c_str());
    unlockedNumber = level + 1;
    if (level < lastLevel)
        offerStepAfter(level);
    // The linked card runs its own full update in response, so links must not form a ring.
    if (linkedCard && level > 0)
        linkedCard->changeUpgradeImages(pictureAt(linkedImages, level));
    changeStatusOfUpgradeItem(level == lastLevel);
}

void UpgradeCard::offerStepAfter(int level) {
    const Steps recommendedAt = row.recommendedAt.value_or(set.recommendedAt);
    levelNumbersForUpgrade = {recommendedAt.first, recommendedAt.second};
    quantityFrom = row.quantityFrom.value_or(row.raises ? Steps(1) : Steps(1, 2))[level];
    quantityTo = row.quantityTo.value_or(row.raises ? Steps(1) : Steps(2, 3))[level];

    if (row.raises) {
        effectFactor = row.by[level];
        advantageFrom = economy().get(row.raises) + (row.alsoRaises ? economy().get(row.alsoRaises) : 0);
        // Prices of 10 and 12 show as 22; if each rises by 2, the card promises 26.
        advantageTo = advantageFrom + effectFactor + (row.alsoRaises ? secondEffect(level) : 0);
    } else if (row.shortens) {
        effectFactor = row.by[level];
        advantageFrom = economy().get(row.shortens);
        advantageTo = advantageFrom - effectFactor;
    }

    if (level == 0 && row.hint.level > 0 && progress() == row.hint.level) {
        recommendationMark->show();
        // With a margin of 20, a player with 100 coins pays 80. With only 15 coins the price is 0,
        // since `max` keeps it from going negative.
        setPrice(std::max(row.hint.margin, economy().get(SET_GET_TOTAL_COINS_OF_GAME)) - row.hint.margin);
    } else {
        setPrice(row.coins[level]);
    }
}

void UpgradeCard::upgradeClickedItem() {
    // Only a card that is offering a step has one to apply.
    if (!isUnlocked || unlockedNumber < 1 || unlockedNumber > lastLevel)
        return;
    recommendItem(false);
    economy().setPreffrenceValue(row.key, unlockedNumber);
    change(row.raises, effectFactor);
    change(row.shortens, -effectFactor);
    // unlockedNumber still names the step just bought; the update below replaces it, and reads the
    // figures changed here.
    change(row.alsoRaises, secondEffect(unlockedNumber - 1));
    updateStatusOfUpgrade();
}

void UpgradeCard::changeUpgradeImages(const Picture& picture) {
    upgradeImages.fill(picture);
    updateStatusOfUpgrade();
}

int UpgradeCard::levelForRecommendation() const {
    return set.recommendsByProgress ? progress() : UpgradeItems::levelForRecommendation();
}

int UpgradeCard::progress() const {
    const std::string event = set.isEvent ? saved().getString(selectedEventName, event1Name) : "";
    return economy().getPreffrenceValue(GameConstants::levelNumber + event);
}

void UpgradeCard::setPrice(int coins) {
    priceOfUpgrade = coins;
    // Rounds down: 100 coins make 6 gems.
    requiredGems = coins / coinsPerGem;
}

int UpgradeCard::secondEffect(int level) const {
    if (row.alsoBy)
        return (*row.alsoBy)[level];
    // A stove that cooks 3 seconds faster also gets 5 more seconds before its food burns.
    return row.by[level] + (row.shortens ? extraBurningTime : 0);
}

} // namespace marvoni
