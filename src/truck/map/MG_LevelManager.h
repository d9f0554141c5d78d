// The truck's road: it shows every stop as done, next or locked, and drives the truck to the next.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class MG_Level;
class MG_LevelUI;
class ScrollView;

class MG_LevelManager : public Component {
public:
    Ref<MG_LevelUI> ui;
    std::vector<Ref<MG_Level>> level;
    Ref<ScrollView> scrollValueBar;
    /// Its first two children, the wheels, turn while it drives.
    Ref<Object> vehicle;
    int levelsDone = 0;
    /// `LoadingScreen` has been used.
    bool isPressed = false;

    void playAnimationsOfLevel();
    /// Brings that stop into view and drives there.
    void changeScrollValue(Ref<MG_Level> stop);
    /// Scrolls on to that value, a tenth of the road at a time; back, it goes at once.
    Routine levelScroll(float value);
    /// Marks the level after that one in the save and refreshes the road, once per visit.
    void LoadingScreen(int levelNumber);
    /// Opens the target screen, or else fetches the shift's bundle, after which the player taps again.
    void openLevel(const std::string& shiftScene);

    static void describe(Schema<MG_LevelManager>& schema);

private:
    void reopenAfterReplay();
    void turnWheels(bool on);
};

} // namespace marvoni
