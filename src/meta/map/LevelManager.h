// Owns a map's level buttons. When the map opens it has them redrawn, flies the last shift's reward from its level to
// the bars, and reopens the target screen for a player who asked for a replay.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class Level;
class ScrollBar;
class UpgradesAndLevelUI;

class LevelManager : public Component {
public:
    Ref<UpgradesAndLevelUI> ui;
    // In level order. A map fills one of the two.
    std::vector<Ref<Level>> level;
    std::vector<Ref<Level>> eventLevels;
    Ref<ScrollBar> scrollValueBar;
    // The pieces of the fly-in, and where each starts; one child a piece.
    Ref<Object> coinsForAnimation;
    Ref<Object> gemsForAnimation;
    Ref<Object> coinsForAnimationPos;
    Ref<Object> gemsForAnimationPos;
    int levelsDone = 0;

    /// Draws the selected progression.
    void playAnimationsOfLevel();
    void showKeyGoals();
    void changeScrollValue(Ref<Level> button);
    /// Scrolls on in steps, or back at once.
    void levelScroll(float value);
    void addCoins(int amount);

    static void describe(Schema<LevelManager>& schema);

private:
    const std::vector<Ref<Level>>& buttons() const;
    /// Empty when that level is not on this map.
    Ref<Level> buttonOf(int levelNumber) const;
    void flyInLastReward();
    void activeTargetScreenOnLEvelFail();
    Routine setPosAnimationOfCoinsAndGems(Ref<Level> button);
    Routine flyPieces(Ref<Object> pieces, Ref<Node> barIcon);
    Routine changeValueOfScroll(float target);
};

} // namespace marvoni
