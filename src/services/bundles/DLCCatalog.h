// A screen that fetches a list of bundles, shows a row for each to download it, and a button for each scene on disk.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class Button;
class Slider;
class Text;

class DLCCatalog : public Component {
public:
    static inline Ref<DLCCatalog> main;

    /// The list has one line for each bundle: a name, "<url>" and an address.
    std::string dlcListUrl;
    Ref<Object> dlcRootContainer;
    Ref<Object> dlcRowTemplate;
    Ref<Object> sceneContainer;
    Ref<Button> sceneButtonTemplate;

    void Init() { LoadDLC(); }
    void ShowDLC();
    void ShowScenes();
    void LoadBundleScene(const std::string& name);

    void onStart() override;
    static void describe(Schema<DLCCatalog>& schema);

private:
    Routine fetchList();
    void addEntry(std::string line);
    void LoadDLC();
    void ReloadDLC();

    std::vector<std::string> dlcNames;
    std::vector<std::string> dlcUrls;
    std::vector<std::string> loadedBundles;
    std::vector<std::string> sceneNames;
};

/// One row of the catalogue.
class DLC : public Component {
public:
    Ref<Text> nameText;
    Ref<Image> backGround;
    Ref<Slider> progressBar;
    Ref<Button> downloadButton;
    Colour availableColor;
    Colour downloadedColor;

    void Init(const std::string& dlcName, const std::string& dlcUrl);
    void Download() { start(StartDownLoad()); }

    static void describe(Schema<DLC>& schema);

private:
    Routine StartDownLoad();

    std::string bundleUrl;
    std::string filePath;
};

} // namespace marvoni
