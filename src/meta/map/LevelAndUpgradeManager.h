// The hub of a map scene: it sets the map up, and every way out of the map goes through it.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class EnergyHandler;
class GiftManager;
class LevelManager;
class LoadingPanel;
class UpgradeItemsManager;
class UpgradesAndLevelUI;
struct MapScene;

class LevelAndUpgradeManager : public Component {
public:
    Ref<UpgradesAndLevelUI> upgradesAndLevelUI;
    Ref<LevelManager> levelManager;
    Ref<GiftManager> giftManager;
    Ref<UpgradeItemsManager> upgradeItemsManager;
    Ref<EnergyHandler> energyHandler;
    Ref<LoadingPanel> loadingScreen;

    void loadScene(const std::string& name);
    /// Sets out for the map, or else has its bundle fetched and answers false: the player stays here and asks again.
    bool goToMap(const MapScene& map);
    /// The loading scene belongs to no bundle, so it can swap them all.
    void goThroughLoadingScene(const MapScene& map);

    void onStart() override;
    /// After the energy's first grant.
    int startOrder() const override { return 1; }
    bool onBackKey() override;
    static void describe(Schema<LevelAndUpgradeManager>& schema);

private:
    void enableLevels();
};

} // namespace marvoni
