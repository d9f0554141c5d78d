// The base of every screen's controller: dialogs, the coin and gem bars, the back key, and the shop with its return to
// the dialog that sent the player there.
#pragma once

#include "engine/objects/Component.h"
#include "services/store/ShopHost.h"

namespace marvoni {

class BoostsManager;
class Text;

class UI : public ShopHost {
public:
    static constexpr int gemsShopPanel = 2;
    static constexpr int boostsShopPanel = 3;

    /// Empty on screens without power-ups.
    Ref<BoostsManager> boostManager;
    Ref<Object> exitDialogue;
    Ref<Object> shopDialogue;
    /// Opens again when the shop closes.
    Ref<Object> lastDialogueOpened;
    // The bars' icons and their numbers, paired by index.
    std::vector<Ref<Image>> coinsForShowOnBar;
    std::vector<Ref<Text>> textForCoins;
    std::vector<Ref<Image>> gemsForShowOnBar;
    std::vector<Ref<Text>> textForGems;
    bool isEscapPressed = false;

    virtual void showDialogue(Ref<Object> dialogue);
    virtual void clickOnCrossOfDialogues(Ref<Object> dialogue);
    /// A dialog of this screen has finished opening.
    virtual void onDialogueSettled() {}

    void clickOnShopButton();
    /// Passing no dialog keeps the one remembered before.
    virtual void openShopDialogue(Ref<Object> lastOpenDialogue);
    virtual void clickOnCrossButtonOfShop();
    void showShopPanel(int panel);

    void showCoins() override;
    void showGems() override;

    virtual void clickOnGetFreeCoins();
    void rewardOnRewardedVideo();
    virtual void clickOnPlayOn();
    /// The sounds of going home; the scene change is the screen's own.
    virtual void clickOnHomeButton();
    void clickOnQuitButton();
    void clickOnLinkButtons(const std::string& link);
    void clickOnPrivacyButton();
    virtual void perFormActionAgainstLoadBundle(int actionNumber) {}

    void updateBoosterText() override;
    /// Uses up and starts the power-ups that the player has chosen.
    void activeAnyPowerUpAvailable();
    virtual void activePowerUp(int powerUpNumber) {}
    // The screen that carries the power-up buttons makes way for their dialogs, and comes back.
    virtual void hideTargetScreen() {}
    virtual void showTargetScreen() {}

    bool onBackKey() override;
    static void describe(Schema<UI>& schema);
};

} // namespace marvoni
