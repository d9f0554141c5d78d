/*
 * Runs a button that first downloads a bundle and then opens its scene. On start it tries to mount
 * the stored file, and the outcome, kept in downloaded, selects picture, text and what a press
 * does. A finished download is stored and goes through the same LoadDLC. Since the buttons share
 * one mounted slot, a button may have to mount its file again before opening the scene.
 */
#include "services/bundles/DLCButton.h"

#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "platform/PhysfsResources.h"
#include "platform/network/Download.h"
#include "platform/providers/Providers.h"
#include "services/bundles/BundleFiles.h"

namespace marvoni {
namespace {

/// All download buttons share one loaded bundle.
constexpr const char* sharedBundle = "download button";

std::string withoutExtension(const std::string& file) {
    // Only a dot inside the last path part counts, and not as its first letter: "DLC/t6.zip"
    // becomes "DLC/t6", while "DLC/.zip" and "a.b/t6" stay whole.
    const std::size_t dot = file.rfind('.');
    return dot != std::string::npos && dot > file.rfind('/') + 1 ? file.substr(0, dot) : file;
}

} // namespace

void DLCButton::describe(Schema<DLCButton>& schema) {
    schema.field("dlcUrl", &DLCButton::dlcUrl)
        .field("sceneName", &DLCButton::sceneName)
        .field("availableImage", &DLCButton::availableImage)
        .field("downloadImage", &DLCButton::downloadImage)
        .field("loading", &DLCButton::loading)
        .field("progressSlider", &DLCButton::progressSlider)
        .field("dlcText", &DLCButton::dlcText)
        .state("downloaded", &DLCButton::downloaded)
        .action("StopDownload", &DLCButton::StopDownload);
}

void DLCButton::onStart() {
    button = get<Button>();
    // The choice is made at each press, so the same listener serves before and after the download.
    button->addListener(this, [this] { downloaded ? LoadScene(sceneName) : Download(); });
    LoadDLC();
}

void DLCButton::LoadDLC() {
    // The slot is emptied first, because it may hold another button's bundle under the same name.
    providers().content.unmountBundle(sharedBundle);
    filePath = withoutExtension(dlcFileOf(dlcUrl));
    downloaded = !mountBundleFile(sharedBundle, filePath, sceneName).empty();
    logInfo(filePath);
    progressSlider->hide();
    SetDownloadIamge();
}

void DLCButton::SetDownloadIamge() {
    button->interactable = true;
    image()->picture = downloaded ? availableImage : downloadImage;
    dlcText->text = downloaded ? ""
                               : "To Play This Game, You Need To Download Assets Once From Our Server\n"
                                 " Press The Download Button To Start Download";
}

void DLCButton::LoadScene(const std::string& name) {
    // Another button may have taken the shared slot since.
    if (!sceneExists(name))
        LoadDLC();
    // LoadDLC may just have cleared this, if the file is gone or damaged; the button then offers
    // the download again.
    if (downloaded)
        loadScene(name);
}

void DLCButton::Download() {
    if (device().isNetworkReachable())
        downloading = start(StartDownLoad());
}

Routine DLCButton::StartDownLoad() {
    if (dlcUrl.empty()) {
        logInfo("Dlc url is empty");
        co_return;
    }
    loading->show();
    progressSlider->show();
    button->interactable = false;
    // The namespace is needed, because inside the class the plain name means the method Download.
    marvoni::Download download(dlcUrl);
    while (!download.poll()) {
        if (!device().isNetworkReachable()) {
            loading->hide();
            co_await wait(1);
            button->interactable = true;
            // Leaving the routine destroys the download, so the next press begins a new one.
            co_return;
        }
        progressSlider->value = download.progress();
        co_await nextStep();
    }
    // LoadDLC mounts the new file, sets downloaded, hides the slider and makes the button
    // pressable again.
    if (storeBundle(download, filePath, sceneName))
        LoadDLC();
    loading->hide();
}

void DLCButton::StopDownload() {
    loading->hide();
    downloading.stop();
}

} // namespace marvoni
