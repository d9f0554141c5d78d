/*
 * Covers a scene change: the panel opens with a routine of tips, the load starts, and `followLoad`
 * copies its progress to the bar step by step. `load` does the whole of it. Where the steps are
 * called apart, `open` goes first, so that `followLoad` has a tip routine to stop.
 */
#include "shift/screens/LoadingPanel.h"

#include "core/keys/SavedState.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "services/ads/OrvaneAds.h"

#include <cmath>

namespace marvoni {
namespace {

constexpr float lastTipAtProgress = 0.95f;
constexpr float secondsPerTip = 2;

} // namespace

void LoadingPanel::describe(Schema<LoadingPanel>& schema) {
    schema.field("fillLoadingImage", &LoadingPanel::fillLoadingImage)
        .field("loadingProgessNumber", &LoadingPanel::loadingProgessNumber)
        .field("tipsText", &LoadingPanel::tipsText)
        .field("Tips", &LoadingPanel::Tips)
        .field("percentSign", &LoadingPanel::percentSign);
}

void LoadingPanel::load(const std::string& sceneName) {
    // With the panel already up, a second call is neither counted nor saved.
    if (isActive())
        return;
    open();
    OrvaneAds::countSceneLoad();
    saved().setString(selectedSceneName, sceneName);
    changeScene(sceneName);
}

void LoadingPanel::open() {
    show();
    tips = start(showTips());
}

void LoadingPanel::showProgress(float progress) {
    // A progress of 0.456 reads 46, the nearest whole number.
    loadingProgessNumber->text = std::to_string(std::lround(progress * 100)) + percentSign;
    fillLoadingImage->fillAmount = progress;
}

void LoadingPanel::changeScene(const std::string& sceneName) {
    loadSceneGradually(sceneName);
    start(followLoad());
}

Routine LoadingPanel::followLoad() {
    while (isLoadingScene()) {
        showProgress(sceneLoadProgress());
        if (sceneLoadProgress() >= lastTipAtProgress)
            tips.stop();
        co_await nextStep();
    }
    // Still here, so the scene could not be loaded: give the screen back.
    hide();
}

// Has no end of its own; `followLoad` stops it through `tips`. `Tips` must not be empty, or `at`
// throws.
Routine LoadingPanel::showTips() {
    while (true) {
        tipsText->text = Tips.at(randomInt(0, int(Tips.size())));
        co_await wait(secondsPerTip);
    }
}

} // namespace marvoni
