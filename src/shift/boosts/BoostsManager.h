// A screen's power-ups: their buttons, the dialogs that sell and explain them, and their start in a shift.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class Boosts;
class Text;
class UI;

class BoostsManager : public Component {
public:
    Ref<UI> ui;
    /// A screen knows only the power-ups for which it has a button.
    std::vector<Ref<Boosts>> boosts;

    /// The buy dialog.
    Ref<Object> bootsDialogue;
    Ref<Image> boostPicture;
    Ref<Text> textForStatment;
    Ref<Text> priceText;
    Ref<Object> moreGemsRequiredObject;
    Ref<Text> textOfInformation;
    Ref<Object> buyGemsButton;
    Ref<Object> buyBoostButton;
    Ref<Object> getFreeButton;

    /// What a locked button opens.
    Ref<Object> dialogueInformation;
    Ref<Text> informationOfunlockItem;

    /// By power-up index: the icons that fly to the slots at `positions`.
    std::vector<Ref<Image>> powerUpImages;
    std::vector<Ref<Object>> positions;

    // The open buy dialog's button, and its price in gems.
    Ref<Boosts> boostedItem;
    int boostsReqCoins = 0;

    void clickOnBoosts(Ref<Boosts> boostItem, bool isFirstTry);
    void showInformation(const std::string& unlockReqString);
    void clickOnOkButton();
    void clickOnCrossButtonOfBoost();
    void clickOnCrossButtn(Ref<Object> dialogue);

    void updateBoosts();
    /// `level` is like "12-3".
    void showRecomendBoost(const std::string& level);
    /// Uses up and starts the chosen power-ups.
    void activeAnyPowerUpAvailable();

    static void describe(Schema<BoostsManager>& schema);

private:
    void open(Ref<Object> dialogue);
    bool close(Ref<Object> dialogue, std::function<void()> closed);
    void activePowerUp(Ref<Boosts> button);

    std::size_t slotsTaken = 0;
};

} // namespace marvoni
