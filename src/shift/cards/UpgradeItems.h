// An upgrade card as the upgrade screen sees it: locked, offering its first or second step, or complete, with the
// figures that the purchase dialog shows.
#pragma once

#include "engine/objects/Component.h"

#include <array>

namespace marvoni {

class CardList;
class Text;

class UpgradeItems : public Component {
public:
    /// The price box's looks, in the order of `differentButtons`.
    enum BoxLook { lockedBox, openBox, affordableBox };

    Ref<CardList> upgradeItemsManager;
    /// Its title.
    std::string nameOfItem;
    /// The restaurant's index.
    int tableNumber = 0;
    Ref<Image> cardImage;
    /// What `cardImage` shows at each upgrade level.
    std::array<Picture, 3> upgradeImages;
    // The icons before and after, for the dialog's two rows; a row without icons is hidden.
    std::vector<Picture> advantageImage;
    std::vector<Picture> quantityImage;
    std::array<Picture, 3> differentButtons;
    Ref<Object> priceInfo;
    Ref<Text> coinsInfoText;
    Ref<Image> finishUpgradeImage;
    // What a locked card shows in place of its picture and its price.
    Ref<Image> boxImage;
    Ref<Text> unlockLevelText;
    Ref<Object> recommendationMark;
    /// One shows for each step that was bought.
    std::vector<Ref<Object>> stepMarks;

    /// The levels from which the first and the second step are recommended.
    std::array<int, 2> levelNumbersForUpgrade{};
    int priceOfUpgrade = 0;
    int requiredGems = 0;
    /// The step on offer, or 3 when it is complete.
    int unlockedNumber = 0;
    int quantityFrom = 0;
    int quantityTo = 0;
    int advantageFrom = 0;
    int advantageTo = 0;
    int effectFactor = 0;
    /// The level that a locked card names.
    int unlockLevelNumber = 0;
    bool isUpgradedComplete = false;
    bool isUnlocked = false;
    bool isRecommendationAvailable = false;

    /// Works its state out afresh from the saved values, and redraws it.
    virtual void updateStatusOfUpgrade() = 0;
    /// Applies the step on offer, which has been paid for.
    virtual void upgradeClickedItem() = 0;
    void recommendItem(bool shouldShow);
    void showBox(BoxLook look);
    void clickOnUpgrade();

    void onStart() override;
    static void describe(Schema<UpgradeItems>& schema);

protected:
    void lockUpgradeHandling();
    void changeStatusOfUpgradeItem(bool isComplete);
    /// The level that recommendations go by.
    virtual int levelForRecommendation() const;

private:
    void showRecomendation();
};

} // namespace marvoni
