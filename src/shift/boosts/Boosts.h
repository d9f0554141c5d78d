// A power-up's button: locked until its level, then bought, chosen and put back with a tap. Child 0 is its mark of
// being chosen, child 1 the badge with the number owned.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class BoostsManager;
class Text;
struct PowerUp;

class Boosts : public Component {
public:
    int powerUpIndex = 0;
    Ref<BoostsManager> boostsManager;
    Ref<Object> Recomended;
    /// Its look once it is unlocked.
    Picture changeImage;
    Ref<Text> textForNumberOfBoosts;
    /// What it does, for the buy dialog.
    std::string textForStatemt;
    std::string unlockReqString;
    /// Like "12-3".
    std::vector<std::string> recomendedLevels;
    /// The truck's buttons are never locked.
    bool isMiniGame = false;

    int priceOfBoost = 0;
    int boostNumber = 0;
    int numberOfBoostsAvailable = 0;
    bool unlocked = false;
    /// Chosen for the coming shift.
    bool isBuy = false;
    /// Newly unlocked, so that the first one is free.
    bool isFirstTry = false;

    const PowerUp& kind() const;
    void clickOnBoost();
    void boostItem();
    void unBoostItem();
    void updateBoosts();
    /// The power-up has started.
    void boostItemUnderUse();
    void showRecomendIfNeeded(const std::string& level);

    void onStart() override;
    void onDisable() override;
    static void describe(Schema<Boosts>& schema);

private:
    void introduce();
    void showChosen(bool chosen);

    bool isPointedAt = false;
};

} // namespace marvoni
