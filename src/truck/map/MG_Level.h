// One stop on the truck's road. Its object is named after its level, and its first child is its number.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class MG_LevelManager;

class MG_Level : public Component {
public:
    Ref<MG_LevelManager> levelManager;
    /// Where the truck sets off for this stop, and where it parks.
    std::vector<Ref<Object>> vehiclePos;
    std::string sceneName;
    // Its looks once it is done, and while it is the one to play.
    Picture completeLevelStone;
    Picture unlockLevelStone;
    int levelNumber = 0;

    /// Shows it as done, next or locked. Only the next one can be tapped.
    void playAnimations(int levelsDone);
    void selectLevel();

    static void describe(Schema<MG_Level>& schema);
};

} // namespace marvoni
