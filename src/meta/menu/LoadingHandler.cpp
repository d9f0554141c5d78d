/*
 * Frees the bundles of the map just left, then opens the map named in the save, by a bundle load
 * or a plain scene change. A watcher routine leads back to the main menu if neither gets anywhere.
 */
#include "meta/menu/LoadingHandler.h"

#include "core/keys/SavedState.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "meta/MapScenes.h"
#include "services/bundles/AssetsLoadingScript.h"
#include "shift/screens/LoadingPanel.h"

namespace marvoni {

void LoadingHandler::describe(Schema<LoadingHandler>& schema) {
    schema.link("panel", &LoadingHandler::panel);
}

void LoadingHandler::onStart() {
    const Ref<AssetsLoadingScript> bundles = AssetsLoadingScript::instance;
    bundles->unloadLevelMaps();
    bundles->unloadTables();

    const MapScene* map = findMap(saved().getString(backToLevelName));
    if (!map)
        return panel->show();
    if (map->bundle) {
        // Both values are set before the call, so that the shared loader already has the map's
        // name when its work begins.
        bundles->isLevelMapNeedToLoad = true;
        bundles->levelMapName = map->name.str();
        bundles->LoadLevelMapDLCButton(*map->bundle);
    } else {
        panel->open();
        panel->changeScene(map->name);
    }
    // Started last, because the watcher takes an idle loader for a failure and would leave for the
    // menu at once if nothing were under way yet.
    start(returnToMenuOnFailure());
}

Routine LoadingHandler::returnToMenuOnFailure() {
    // Checks once per step. Getting past the loop means that no scene change or bundle work is
    // running while this scene is still here.
    while (isLoadingScene() || AssetsLoadingScript::instance->isBusy())
        co_await nextStep();
    loadScene("Main Menu");
}

} // namespace marvoni
