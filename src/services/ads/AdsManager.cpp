/*
 * Starts the advertising service and keeps one banner and one interstitial. The start initialises
 * the service before it loads anything, and reads identifiers that OrvaneAds must have filled in
 * by then. An interstitial that was shown is replaced by a fresh one at once, and a failed load is
 * tried again after a pause if the network is reachable.
 */
#include "services/ads/AdsManager.h"

#include "core/keys/SavedState.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "platform/providers/Providers.h"
#include "services/ads/OrvaneAds.h"

namespace marvoni {
namespace {

constexpr float reloadSeconds = 15;

AdRequest requestFor(const std::string& unitId) {
    return {.unitId = unitId, .extras = {{"max_ad_content_rating", "T"}}};
}

} // namespace

void AdsManager::onStart() {
    providers().advertising.initialize(OrvaneAds::app_id);
    Banner_Default();
    Load_Interstitial();
}

void AdsManager::onDestroy() {
    bannerView.reset();
    interstitial.reset();
}

void AdsManager::Banner_Default() {
    replaceBanner(BannerSize::standard, BannerPlace::topLeft);
    // The first banner is only prepared; a banner that replaceBanner loads later is not hidden by
    // this.
    Hide_Banner();
}

void AdsManager::replaceBanner(BannerSize size, BannerPlace place) {
    bannerView = providers().advertising.loadBanner(requestFor(OrvaneAds::banner_id), size, place);
}

void AdsManager::Hide_Banner() {
    bannerView->hide();
}

void AdsManager::Load_Interstitial() {
    interstitial = providers().advertising.createInterstitial();
    // The callback finds the manager through instance instead of capturing this, so an event that
    // comes when there is no manager is dropped.
    interstitial->load(requestFor(OrvaneAds::interstatial_id), [](AdEvent event, const std::string& message) {
        if (instance)
            instance->handleInterstitialEvent(event, message);
    });
}

void AdsManager::show_interstatial() {
    // A request that comes before loading has finished is dropped, not queued. A non-zero
    // isRemoveAds holds back interstitials here; the banner methods do not look at it.
    if (!interstitial->isLoaded() || saved().getInt(isRemoveAds) != 0)
        return;
    interstitial->show();
    Load_Interstitial();
}

void AdsManager::handleInterstitialEvent(AdEvent event, const std::string& message) {
    switch (event) {
    case AdEvent::failedToLoad:
        return HandleOnAdFailedToLoad(message);
    case AdEvent::loaded:
        return logInfo("HandleAdLoaded event received");
    case AdEvent::opened:
        return logInfo("HandleAdOpened event received");
    case AdEvent::closed:
        return logInfo("HandleAdClosed event received");
    case AdEvent::leftApplication:
        return logInfo("HandleAdLeavingApplication event received");
    case AdEvent::started:
    case AdEvent::rewarded:
        return;
    }
}

void AdsManager::HandleOnAdFailedToLoad(const std::string& message) {
    logInfo("HandleFailedToReceiveAd event received with message: " + message);
    if (!device().isNetworkReachable())
        return;
    logInfo("Internet connected");
    start(Reload_Call_Inter());
}

// The pause spaces out repeated failures: a load that keeps failing is tried once per 15 seconds,
// not in a tight loop.
Routine AdsManager::Reload_Call_Inter() {
    co_await wait(reloadSeconds);
    Load_Interstitial();
}

} // namespace marvoni
