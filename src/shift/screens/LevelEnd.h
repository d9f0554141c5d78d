// The two dialogs that end a shift, in a restaurant or in the truck, and their ways back to the map.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class ShiftController;
class Text;

class LevelEnd : public Component {
public:
    Ref<ShiftController> table;
    Ref<Object> levelCompleteDialogue;
    Ref<Object> levelFailDialogue;
    /// On the completion dialog, and on the failure dialog.
    std::vector<Ref<Text>> levelText;
    /// The completion dialog's lines, in the order in which they are revealed.
    std::vector<Ref<Object>> combinationOfReward;
    Ref<Text> totalCoinsText;
    Ref<Text> gemsText;
    std::vector<Ref<Object>> starsParticles;

    /// By main target.
    std::vector<Picture> targetImageSprite;
    Ref<Image> targetImageOnLevelFail;
    /// What was reached, and what was asked.
    std::vector<Ref<Text>> targetTextForLevelFail;
    Ref<Text> earnedCoinsOnLevelFail;
    Ref<Image> sideTarget;

    virtual void levelCompleted();
    virtual void levelFailed();

    virtual void clickOnReplay();
    void clickOnHome();
    void clickOnNext() { clickOnHome(); }

    static void describe(Schema<LevelEnd>& schema);

protected:
    /// Reveals the results one by one.
    virtual Routine countTotalCoins() = 0;
    Routine popLine(int line);
    Routine settleLine(int line);
};

} // namespace marvoni
