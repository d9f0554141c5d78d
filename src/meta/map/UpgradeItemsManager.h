// Answers questions about all the upgrade cards of a map, and marks the upgrade button while one is worth buying.
#pragma once

#include "shift/cards/CardList.h"

namespace marvoni {

class Animator;
class UpgradesAndLevelUI;

class UpgradeItemsManager : public CardList {
public:
    Ref<UpgradesAndLevelUI> ui;
    /// The cards of every restaurant on the map.
    std::vector<Ref<UpgradeItems>> upgradeItems;

    void clickOnItemForUpgrade(Ref<UpgradeItems> card) override;
    void recommendOption() override;

    // These refresh every card first. The restaurant in question is that of the selected level.
    bool checkIsAllItemsUpgraded();
    bool shouldUpgradeButtonShow() { return !checkIsAllItemsUpgraded(); }
    bool isAnyRecomendationAvailabe();
    void upgradeAllITemStatus();
    void updateAllUpgrades();

    static void describe(Schema<UpgradeItemsManager>& schema);
};

/// The pulsing mark on the target screen's upgrade button.
class ExclaimationAnimationHandler : public Component {
public:
    Ref<Animator> animationOfUpgradeButton;
    Ref<UpgradeItemsManager> cards;

    void shouldUpgradeButtonAnimate();

    static void describe(Schema<ExclaimationAnimationHandler>& schema);
};

} // namespace marvoni
