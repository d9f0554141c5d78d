#include "services/bundles/DLCCatalog.h"

#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "platform/Files.h"
#include "platform/PhysfsResources.h"
#include "platform/network/Download.h"
#include "platform/providers/Providers.h"
#include "services/bundles/BundleFiles.h"

namespace marvoni {
namespace {

constexpr std::string_view addressMarker = "<url>";
constexpr std::size_t longestList = 1 << 20;

void destroyChildren(Ref<Object> container) {
    for (const Ref<Object>& child : container->children())
        child->destroy();
}

} // namespace

void DLCCatalog::describe(Schema<DLCCatalog>& schema) {
    schema.field("dlcListUrl", &DLCCatalog::dlcListUrl)
        .field("dlcRootContainer", &DLCCatalog::dlcRootContainer)
        .field("dlcRowTemplate", &DLCCatalog::dlcRowTemplate)
        .field("sceneContainer", &DLCCatalog::sceneContainer)
        .field("sceneButtonTemplate", &DLCCatalog::sceneButtonTemplate)
        .action("Init", &DLCCatalog::Init)
        .action("ShowDLC", &DLCCatalog::ShowDLC)
        .action("ShowScenes", &DLCCatalog::ShowScenes);
}

void DLCCatalog::onStart() {
    main = this;
    start(fetchList());
}

Routine DLCCatalog::fetchList() {
    Download list(dlcListUrl, longestList);
    while (!list.poll())
        co_await nextStep();
    if (!list.error().empty()) {
        logWarning("Error In Download");
        co_return;
    }
    for (const std::string& line : split(list.bytes(), '\n'))
        addEntry(line);
    logInfo("TextFileDownloaded");
    LoadDLC();
}

void DLCCatalog::addEntry(std::string line) {
    if (line.ends_with('\r'))
        line.pop_back();
    if (line.empty())
        return;
    const std::size_t marker = line.find(addressMarker);
    const std::string address = marker == std::string::npos ? "" : line.substr(marker + addressMarker.size());
    if (!isWebAddress(address) || dlcFileOf(address).empty())
        return logWarning("a line of the download list is skipped: " + line);
    dlcNames.push_back(line.substr(0, marker));
    dlcUrls.push_back(address);
}

void DLCCatalog::LoadDLC() {
    for (const std::string& file : loadedBundles)
        providers().content.unmountBundle(file);
    loadedBundles.clear();
    sceneNames.clear();
    ReloadDLC();
    logInfo(loadedBundles.empty() ? "False" : "True");
}

void DLCCatalog::ReloadDLC() {
    for (const std::string& address : dlcUrls) {
        const std::string file = dlcFileOf(address);
        const std::vector<std::string> scenes = mountBundleFile(file, file);
        if (scenes.empty())
            continue;
        logInfo(file);
        loadedBundles.push_back(file);
        sceneNames.insert(sceneNames.end(), scenes.begin(), scenes.end());
    }
}

void DLCCatalog::ShowDLC() {
    destroyChildren(dlcRootContainer);
    LoadDLC();
    for (std::size_t index = 0; index < dlcUrls.size(); ++index) {
        const Ref<Object> row = dlcRowTemplate->cloneUnder(dlcRootContainer);
        row->get<DLC>()->Init(dlcNames[index], dlcUrls[index]);
        row->show();
    }
}

void DLCCatalog::ShowScenes() {
    destroyChildren(sceneContainer);
    for (const std::string& name : sceneNames) {
        logInfo(name);
        const Ref<Object> button = sceneButtonTemplate->cloneUnder(sceneContainer);
        button->getInChildren<Text>()->text = name;
        button->get<Button>()->addListener(this, [this, name] { LoadBundleScene(name); });
        button->show();
    }
}

void DLCCatalog::LoadBundleScene(const std::string& name) {
    loadScene(name);
}

void DLC::describe(Schema<DLC>& schema) {
    schema.field("nameText", &DLC::nameText)
        .field("backGround", &DLC::backGround)
        .field("progressBar", &DLC::progressBar)
        .field("downloadButton", &DLC::downloadButton)
        .field("availableColor", &DLC::availableColor)
        .field("downloadedColor", &DLC::downloadedColor)
        .action("Download", &DLC::Download);
}

void DLC::Init(const std::string& dlcName, const std::string& dlcUrl) {
    nameText->text = dlcName;
    bundleUrl = dlcUrl;
    filePath = dlcFileOf(dlcUrl);
    const bool onDisk = isRegularFile(filePath);
    backGround->colour = onDisk ? downloadedColor : availableColor;
    progressBar->value = onDisk ? 1 : 0;
    downloadButton->interactable = !onDisk;
}

Routine DLC::StartDownLoad() {
    downloadButton->interactable = false;
    marvoni::Download download(bundleUrl);
    while (!download.poll()) {
        progressBar->value = download.progress();
        co_await nextStep();
    }
    storeBundle(download, filePath);
    DLCCatalog::main->ShowDLC();
}

} // namespace marvoni
