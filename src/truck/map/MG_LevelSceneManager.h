// The hub of the truck's map: it starts the scene, and loads the next one.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class LoadingPanel;
class MG_LevelManager;
class MG_LevelUI;

class MG_LevelSceneManager : public Component {
public:
    Ref<MG_LevelUI> upgradesAndLevelUI;
    Ref<MG_LevelManager> levelManager;
    Ref<LoadingPanel> loadingScreen;

    void loadScene(const std::string& sceneName);

    void onStart() override;
    static void describe(Schema<MG_LevelSceneManager>& schema);
};

} // namespace marvoni
