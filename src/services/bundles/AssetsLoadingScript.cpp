/*
 * Brings a bundle from its address to a mounted state behind an overlay. A request works out
 * address and cache file, unloads the bundle of the same kind, shows the overlay and starts two
 * routines: one loads, the other changes the tips. Loading tries the cached file first and
 * downloads if that fails, then ends in finish or in the failure dialogue, from which retry runs
 * it again with the same request. The fields that describe the request stay fixed meanwhile,
 * because others are refused while the overlay is active.
 */
#include "services/bundles/AssetsLoadingScript.h"

#include "core/keys/SavedState.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "platform/Bundle.h"
#include "platform/Files.h"
#include "platform/PhysfsResources.h"
#include "platform/network/Download.h"
#include "platform/providers/Providers.h"
#include "services/bundles/BundleFiles.h"

namespace marvoni {
namespace {

constexpr int mostMemoryForLowQuality = 2000;
constexpr float secondsPerTip = 4;
constexpr float secondsBetweenAttempts = 2;
constexpr float secondsToLoad = 0.5f;

std::string cacheDirectory() {
    return device().dataDirectory() + "/bundles";
}

/// It changes with the packed content too, so that a rebuilt game never loads a stale bundle.
std::string versionText() {
    const std::optional<std::string> digest = resources().read(contentDigestFile);
    // Version 1.4 with digest ab12 gives "1.4+ab12"; without a digest file it is just "1.4".
    return device().version() + (digest ? '+' + *digest : "");
}

bool isCacheCurrent() {
    return saved().getString(oldAppVersion) == versionText();
}

// Mounting and unmounting both take the name from here, so they must agree on it. There is one per
// kind, not one per bundle.
std::string mountName(bool levelMap) {
    return levelMap ? "level map" : "table";
}

} // namespace

void AssetsLoadingScript::describe(Schema<AssetsLoadingScript>& schema) {
    using Self = AssetsLoadingScript;
    schema.field("DLC_canvas", &Self::DLC_canvas)
        .field("ShowText", &Self::ShowText)
        .field("Instructions", &Self::Instructions)
        .field("internetConnectDialogue", &Self::internetConnectDialogue)
        .field("failureDialogue", &Self::failureDialogue)
        .field("progressSlider", &Self::progressSlider)
        .field("downloadingText", &Self::downloadingText)
        .field("lowQualityTableLinks", &Self::lowQualityTableLinks)
        .field("highQualityTableLinks", &Self::highQualityTableLinks)
        .field("lowQualityLevelMapLinks", &Self::lowQualityLevelMapLinks)
        .field("highQualityLevelMapLinks", &Self::highQualityLevelMapLinks)
        .field("assetTableBundleNames", &Self::assetTableBundleNames)
        .field("assetLevelMapBundleNames", &Self::assetLevelMapBundleNames)
        .state("isDownloadedSpecificTableBundle", &Self::isDownloadedSpecificTableBundle)
        .state("isDownloadedSpecificLevelMapBundle", &Self::isDownloadedSpecificLevelMapBundle)
        .action("retry", &Self::retry)
        .action("giveUp", &Self::giveUp);
}

void AssetsLoadingScript::onStart() {
    // The version is stored last, so that a wipe that was cut short is done again.
    if (isCacheCurrent() || !removeFilesIn(cacheDirectory()))
        return;
    // The directory itself goes only after its files have been removed.
    removeFile(cacheDirectory());
    saved().setString(oldAppVersion, versionText());
}

// The span is a view of the member arrays, not a copy: unload and finish change the flags through
// it.
std::span<bool> AssetsLoadingScript::loadedFlags(bool ofLevelMaps) {
    if (ofLevelMaps)
        return isDownloadedSpecificLevelMapBundle;
    return isDownloadedSpecificTableBundle;
}

void AssetsLoadingScript::unload(bool levelMaps) {
    for (bool& loaded : loadedFlags(levelMaps)) {
        // The exchange clears the flag and tells whether it was set, so only a loaded bundle is
        // unmounted and a second call does nothing.
        if (std::exchange(loaded, false)) {
            providers().content.unmountBundle(mountName(levelMaps));
            logInfo("Yes Unloaded");
        }
    }
}

void AssetsLoadingScript::LoadTableDLCButton(int assetNumberToLoad) {
    request(false, assetNumberToLoad);
}

void AssetsLoadingScript::LoadLevelMapDLCButton(int assetNumberToLoad) {
    request(true, assetNumberToLoad);
}

void AssetsLoadingScript::request(bool levelMap, int index) {
    if (isBusy())
        return logInfo("a bundle is being loaded already");

    // The limit is inclusive: 2000 MiB still gets low quality, 2001 gets high. Both qualities use
    // the same cache file name.
    const bool low = device().memoryMiB() <= mostMemoryForLowQuality;
    // An index out of range throws here, before the overlay is shown and before the unchecked
    // subscripts below use the same index on lists of equal length.
    dlcUrl = levelMap ? (low ? lowQualityLevelMapLinks : highQualityLevelMapLinks).at(index)
                      : (low ? lowQualityTableLinks : highQualityTableLinks).at(index);
    // An entry without a scheme, such as "packs/t6.zip", is taken as a path in the game's
    // directory and turned into a file address, so that Download can treat both kinds alike.
    if (dlcUrl.find("://") == std::string::npos)
        dlcUrl = addressOfFile(providers().gameDirectory + '/' + dlcUrl);
    filePath =
        cacheDirectory() + '/' + (levelMap ? assetLevelMapBundleNames[index] : assetTableBundleNames[index]) + ".zip";
    isLevelMapAsset = levelMap;
    counter = index;

    // The old bundle must go before the new one is mounted under the same name. If table 3 was
    // loaded and 5 is wanted, flag 3 is cleared now and flag 5 is set in finish; giving up in
    // between leaves no table loaded.
    unload(levelMap);
    // From here isBusy() is true, until closeOverlay hides the canvas.
    DLC_canvas->show();
    retry();
}

void AssetsLoadingScript::retry() {
    // A second load would write the same fileGot and the same file as the first.
    if (loading.isRunning())
        return;
    failureDialogue->hide();
    tips = start(waitforchange());
    loading = start(load());
}

std::string_view AssetsLoadingScript::wantedScene() const {
    return isLevelMapAsset ? levelMapBundleScenes[counter] : tableBundleScenes[counter];
}

// A bundle that comes from a local file needs no network, so only web addresses are checked.
bool AssetsLoadingScript::isReachable() const {
    return !isWebAddress(dlcUrl) || device().isNetworkReachable();
}

Routine AssetsLoadingScript::load() {
    // fileGot carries the result of the latest step: first that a usable file is cached, then that
    // it was mounted, after a download that it was stored, and at last that it was mounted. Files
    // of another version are ignored even if the wipe in onStart failed.
    fileGot = isCacheCurrent() && isRegularFile(filePath);
    if (fileGot)
        co_await Start_Disclaimer();
    // Not cached, or the cached file turned out bad and is gone.
    if (!fileGot) {
        co_await LoadDLC();
        if (fileGot)
            co_await Start_Disclaimer();
    }
    tips.stop();
    if (fileGot)
        finish();
    else
        failureDialogue->show();
}

Routine AssetsLoadingScript::LoadDLC() {
    while (true) {
        ShowText->text = "Downloading Game Assets";
        {
            // The inner block ends the download's life when the connection is lost. After the
            // pause the outer loop makes a new one, and this goes on until the network returns or
            // giveUp stops the routine.
            Download download(dlcUrl);
            while (isReachable()) {
                internetConnectDialogue->hide();
                downloadingText->text = "Downloading . . .";
                const bool finished = download.poll();
                progressSlider->fillAmount = download.progress();
                if (finished) {
                    // Only a lost connection is retried here. A download that ends in an error, or
                    // brings the wrong content, leaves fileGot false, and load shows the failure
                    // dialogue.
                    fileGot = storeBundle(download, filePath, wantedScene());
                    co_return;
                }
                co_await nextStep();
            }
        }
        ShowText->text = "Connect to Internet for Downloading Game Assets";
        internetConnectDialogue->show();
        co_await waitRealTime(secondsBetweenAttempts);
    }
}

Routine AssetsLoadingScript::Start_Disclaimer() {
    co_await waitRealTime(secondsToLoad);
    fileGot = !mountBundleFile(mountName(isLevelMapAsset), filePath, wantedScene()).empty();
}

// With tips to show, this loop has no end of its own, so load and giveUp have to stop it. Offline
// it leaves the text alone, which then asks for a connection.
Routine AssetsLoadingScript::waitforchange() {
    while (!Instructions.empty()) {
        if (isReachable())
            ShowText->text = Instructions[randomInt(0, std::ssize(Instructions))];
        co_await waitRealTime(secondsPerTip);
    }
}

void AssetsLoadingScript::finish() {
    loadedFlags(isLevelMapAsset)[counter] = true;
    closeOverlay();
    // The exchange uses up the wish to open the map, so a later map request does not open one
    // unless it is set again.
    if (isLevelMapAsset && std::exchange(isLevelMapNeedToLoad, false))
        loadScene(levelMapName);
}

void AssetsLoadingScript::giveUp() {
    loading.stop();
    tips.stop();
    closeOverlay();
    // Otherwise the next map to load would open by itself, though the player gave this one up.
    isLevelMapNeedToLoad = false;
}

void AssetsLoadingScript::closeOverlay() {
    DLC_canvas->hide();
    internetConnectDialogue->hide();
    failureDialogue->hide();
    downloadingText->text = "Loading . . .";
    progressSlider->fillAmount = 0;
}

bool AssetsLoadingScript::onBackKey() {
    if (!isBusy())
        return false;
    // During a running download the key has no effect but is still reported as handled; only an
    // open dialogue lets it cancel the load.
    if (failureDialogue->isActive() || internetConnectDialogue->isActive())
        giveUp();
    return true;
}

} // namespace marvoni
