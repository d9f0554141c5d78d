/*
 * Forwards the game's advertising calls to AdsManager, and decides from saved counters when an
 * interstitial is due. On creation the identifiers set on the component are copied to statics,
 * which the manager and the rewarded buttons read, so that has to happen before their first
 * request.
 */
#include "services/ads/OrvaneAds.h"

#include "core/SavedCount.h"
#include "core/keys/SavedState.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "services/ads/AdsManager.h"

namespace marvoni {
namespace {

/// By BannerPosition.
constexpr std::pair<BannerSize, BannerPlace> banners[] = {
    {BannerSize::fullWidth, BannerPlace::top},        {BannerSize::fullWidth, BannerPlace::bottom},
    {BannerSize::standard, BannerPlace::topLeft},     {BannerSize::standard, BannerPlace::top},
    {BannerSize::standard, BannerPlace::topRight},    {BannerSize::standard, BannerPlace::bottomLeft},
    {BannerSize::standard, BannerPlace::bottomRight}, {BannerSize::standard, BannerPlace::bottom},
};

/// The count starts over whenever it asks, whether or not anything showed.
void count(const std::string& key, bool (*isDue)(int)) {
    // The test sees the count before this call is added. For scene loads, six calls raise it from
    // 0 to 6; the 7th finds 6 > 5, asks, and leaves 1. The 13th is the next to find 6.
    if (isDue(saved().getInt(key))) {
        OrvaneAds::Show_Interstatial();
        saved().setInt(key, 0);
    }
    // This runs after a reset too, so the call that asked is already the first of the next round.
    addToSaved(key, 1);
}

} // namespace

void OrvaneAds::describe(Schema<OrvaneAds>& schema) {
    schema.field("AndroidAppID", &OrvaneAds::AndroidAppID)
        .field("AndroidBannerID", &OrvaneAds::AndroidBannerID)
        .field("AndroidInterstatialID", &OrvaneAds::AndroidInterstatialID)
        .field("AndroidRewardedID", &OrvaneAds::AndroidRewardedID);
}

void OrvaneAds::onCreate() {
    app_id = AndroidAppID;
    banner_id = AndroidBannerID;
    interstatial_id = AndroidInterstatialID;
    rewarded_id = AndroidRewardedID;
}

void OrvaneAds::ShowBanner(int position) {
    // The position is an index into banners, so the table must keep the order of BannerPosition. A
    // number outside it leaves the current banner alone.
    if (position < 0 || position >= std::ssize(banners))
        logInfo("Default Banner");
    else if (AdsManager::hasStarted())
        AdsManager::instance->replaceBanner(banners[position].first, banners[position].second);
}

void OrvaneAds::Hide_Banner() {
    if (AdsManager::hasStarted())
        AdsManager::instance->Hide_Banner();
}

void OrvaneAds::Show_Interstatial() {
    if (AdsManager::hasStarted())
        AdsManager::instance->show_interstatial();
}

void OrvaneAds::countSceneLoad() {
    count(adsCounter, [](int loads) { return loads > 5; });
}

void OrvaneAds::countLevelEnd() {
    // The suffix gives level ends a counter of their own, apart from the scene loads.
    count(adsCounter + "GameComplete", [](int ends) { return ends == 2; });
}

} // namespace marvoni
