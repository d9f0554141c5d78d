// Makes the later restaurants and maps playable: downloads each one's bundle once, caches it, and keeps one bundle of
// each kind loaded. Meanwhile its overlay covers the screen.
#pragma once

#include "engine/objects/Component.h"
#include "services/bundles/BundleScenes.h"

#include <span>

namespace marvoni {

class Text;

class AssetsLoadingScript : public Component {
public:
    static inline Ref<AssetsLoadingScript> instance;

    template <class Value>
    using PerTable = std::array<Value, tableBundleScenes.size()>;
    template <class Value>
    using PerLevelMap = std::array<Value, levelMapBundleScenes.size()>;

    Ref<Object> DLC_canvas;
    Ref<Text> ShowText;
    std::vector<std::string> Instructions;
    Ref<Object> internetConnectDialogue;
    Ref<Object> failureDialogue;
    Ref<Image> progressSlider;
    Ref<Text> downloadingText;
    /// Web addresses, or paths from the game's own directory.
    PerTable<std::string> lowQualityTableLinks, highQualityTableLinks;
    PerLevelMap<std::string> lowQualityLevelMapLinks, highQualityLevelMapLinks;
    PerTable<std::string> assetTableBundleNames;
    PerLevelMap<std::string> assetLevelMapBundleNames;

    /// Which bundle of each kind is loaded just now, if any.
    PerTable<bool> isDownloadedSpecificTableBundle{};
    PerLevelMap<bool> isDownloadedSpecificLevelMapBundle{};
    /// Set both before asking for a map, and it opens by itself.
    bool isLevelMapNeedToLoad = false;
    std::string levelMapName;

    /// From a request until its bundle is loaded or given up. Other requests are refused meanwhile.
    bool isBusy() const { return DLC_canvas->isActive(); }
    void LoadTableDLCButton(int assetNumberToLoad);
    void LoadLevelMapDLCButton(int assetNumberToLoad);
    void unloadTables() { unload(false); }
    void unloadLevelMaps() { unload(true); }

    void retry();
    void giveUp();

    void onCreate() override { becomeInstance(instance); }
    void onStart() override;
    bool onBackKey() override;
    static void describe(Schema<AssetsLoadingScript>& schema);

private:
    std::span<bool> loadedFlags(bool ofLevelMaps);
    void unload(bool levelMaps);
    void request(bool levelMap, int index);
    std::string_view wantedScene() const;
    bool isReachable() const;
    Routine load();
    Routine LoadDLC();
    Routine Start_Disclaimer();
    Routine waitforchange();
    void finish();
    void closeOverlay();

    // The load in progress.
    bool isLevelMapAsset = false;
    int counter = 0;
    std::string dlcUrl;
    std::string filePath;
    bool fileGot = false;
    RoutineHandle loading, tips;
};

} // namespace marvoni
