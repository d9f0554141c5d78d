/*
 * Leads the player from consent to the chosen map in timed stages. The saved consent decides
 * whether the services start at once or after the accept button, and the play button appears last,
 * which is also what isReady reports. Play then picks a map from the selected progress and either
 * fetches its bundle or fills the loading bar and changes scene.
 */
#include "meta/menu/MainMenu.h"

#include "core/SoundManager.h"
#include "core/keys/SavedState.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "meta/MapScenes.h"
#include "meta/Progress.h"
#include "services/ads/OrvaneAds.h"
#include "services/bundles/AssetsLoadingScript.h"
#include "shift/screens/Dialog.h"
#include "shift/screens/LoadingPanel.h"

namespace marvoni {
namespace {

constexpr Key hasAgreedWithPrivacy = "HasAgreedWithPrivacy";
constexpr Pop gently{1.1f, 0.3f, 1, 0.3f};
// The bar runs on a timer and does not measure loading: changeScene is called after it has filled.
constexpr float secondsToFillBar = 3;

} // namespace

void MainMenu::describe(Schema<MainMenu>& schema) {
    schema.field("consentDialogue", &MainMenu::consentDialogue)
        .link("loadingScreen", &MainMenu::loadingScreen)
        .field("settingDialogue", &MainMenu::settingDialogue)
        .field("contactSupport", &MainMenu::contactSupport)
        .field("ads", &MainMenu::ads)
        .field("inApps", &MainMenu::inApps)
        .field("playButton", &MainMenu::playButton)
        .field("ramSize", &MainMenu::ramSize)
        .action("clickOnAcceptButton", &MainMenu::clickOnAcceptButton)
        .action("clickOnPlayButton", &MainMenu::clickOnPlayButton)
        .action("clickOnConstactSupport", &MainMenu::clickOnConstactSupport);
}

void MainMenu::onStart() {
    start(loadThings());
    ramSize->setNumber(device().memoryMiB());
}

// Without stored consent the routine ends at the dialogue, and clickOnAcceptButton carries on from
// there.
Routine MainMenu::loadThings() {
    co_await wait(1);
    if (saved().getInt(hasAgreedWithPrivacy) != 0) {
        initializeThings();
    } else {
        sounds().popUpSound();
        openDialog(consentDialogue, gently);
    }
}

void MainMenu::clickOnAcceptButton() {
    saved().setInt(hasAgreedWithPrivacy, 1);
    sounds().popUpSound();
    // Initialization waits for the close callback, because its killAllAnimations would cut off the
    // closing animation.
    closeDialog(consentDialogue, gently, [this] { initializeThings(); });
}

// Reached once consent is stored. Animations are cleared first, so a dialogue opened earlier could
// be stuck halfway; MainMenuUI ignores the back key until the play button shows for this reason.
void MainMenu::initializeThings() {
    killAllAnimations();
    ads->show();
    inApps->show();
    sounds().changeTrack(sounds().mainMenuMusic);
    start(activePlayButton());
}

Routine MainMenu::activePlayButton() {
    co_await wait(1);
    OrvaneAds::ShowBanner(OrvaneAds::BottomLeft);
    // Sets the selected level to the player's progress on the main levels, replacing a choice left
    // from an earlier visit.
    saved().setInt(selectedLevelNumber, Progress::ofMainLevels().levelsDone());
    playButton->show();
}

void MainMenu::clickOnPlayButton() {
    sounds().buttonSound();
    OrvaneAds::Hide_Banner();
    const Progress progress = Progress::selected();
    // The event lookup returns a reference and so yields a map for any count, while the main
    // lookup can return null, which is logged and leaves the player here.
    const MapScene* map = progress.isEvent() ? &eventMapFor(progress.levelsDone()) : mainMapFor(progress.levelsDone());
    if (!map)
        return logError("the save has " + std::to_string(progress.levelsDone()) + " levels done, which no map holds");
    const Ref<AssetsLoadingScript> bundles = AssetsLoadingScript::instance;
    // The bundle is tested first, since its value is the index into the download flags. A map
    // without a bundle, or with one already downloaded, goes straight to the loading bar.
    if (map->bundle && !bundles->isDownloadedSpecificLevelMapBundle[*map->bundle])
        bundles->LoadLevelMapDLCButton(*map->bundle);
    else
        start(loadScene(map->name));
}

// Takes the name by value because the routine is suspended while the bar fills and must own the
// text it uses afterwards.
Routine MainMenu::loadScene(std::string name) {
    loadingScreen->open();
    co_await animate(loadingScreen, secondsToFillBar, [this](float share) { loadingScreen->showProgress(share); });
    OrvaneAds::Show_Interstatial();
    saved().setString(selectedSceneName, name);
    loadingScreen->changeScene(name);
}

void MainMenu::clickOnConstactSupport() {
    sounds().buttonSound();
    sounds().popDownSound();
    // The two dialogues share an overlay, so the second opens from the first one's close callback.
    closeDialog(settingDialogue, gently, [this] { openDialog(contactSupport, gently); });
}

} // namespace marvoni
