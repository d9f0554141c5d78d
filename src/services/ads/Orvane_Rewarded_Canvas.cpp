/*
 * Ties a button to the service's rewarded video. Every update asks for the video if that has not
 * happened yet and AdsManager has started, then enables the button according to whether the video
 * is loaded. A press shows the video and passes the reward to the first RewardPayee found among
 * four screens. The service's events are only logged; readiness is polled.
 */
#include "services/ads/Orvane_Rewarded_Canvas.h"

#include "engine/Log.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Button.h"
#include "platform/providers/Providers.h"
#include "services/ads/AdsManager.h"
#include "services/ads/OrvaneAds.h"
#include "services/ads/RewardPayee.h"

namespace marvoni {
namespace {

void logVideoEvent(AdEvent event, const std::string& message) {
    switch (event) {
    case AdEvent::loaded:
        return logInfo("HandleRewardBasedVideoLoaded event received");
    case AdEvent::failedToLoad:
        return logInfo("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
    case AdEvent::opened:
        return logInfo("HandleRewardBasedVideoOpened event received");
    case AdEvent::started:
        return logInfo("HandleRewardBasedVideoStarted event received");
    case AdEvent::rewarded:
        return logInfo("video is seen completely and now offer the reward ;");
    case AdEvent::closed:
        return logInfo("HandleRewardBasedVideoClosed event received");
    case AdEvent::leftApplication:
        return logInfo("HandleRewardBasedVideoLeftApplication event received");
    }
}

} // namespace

void Orvane_Rewarded_Canvas::describe(Schema<Orvane_Rewarded_Canvas>& schema) {
    schema.field("gameComplete", &Orvane_Rewarded_Canvas::gameComplete)
        .field("shop", &Orvane_Rewarded_Canvas::shop)
        .field("energyHandler", &Orvane_Rewarded_Canvas::energyHandler)
        .field("levelUi", &Orvane_Rewarded_Canvas::levelUi);
}

void Orvane_Rewarded_Canvas::onStart() {
    myButton = get<Button>();
    if (myButton)
        myButton->addListener(this, [this] { ShowAd(); });
    // Sets the button's state at once, so that it does not stay pressable until the first regular
    // update.
    onUpdate();
}

void Orvane_Rewarded_Canvas::onUpdate() {
    // Nothing is asked of the service before the player has consented to it.
    if (!requested && AdsManager::hasStarted())
        RequestRewardBasedVideo();
    if (myButton)
        myButton->interactable = isVideoReady();
}

void Orvane_Rewarded_Canvas::RequestRewardBasedVideo() {
    // Without this flag every update would send another request.
    requested = true;
    const AdRequest request{.unitId = OrvaneAds::rewarded_id, .childDirected = true};
    providers().advertising.rewardedVideo().load(request, logVideoEvent);
}

bool Orvane_Rewarded_Canvas::isVideoReady() const {
    // The flag is tested first, so the service is not touched before this component has made its
    // request.
    return requested && providers().advertising.rewardedVideo().isLoaded();
}

void Orvane_Rewarded_Canvas::ShowAd() {
    // ShowAd is public, so it checks readiness itself and does not rely on the button being
    // disabled.
    if (!isVideoReady())
        return;
    providers().advertising.rewardedVideo().show();
    pay();
}

void Orvane_Rewarded_Canvas::pay() {
    // The order is the priority. If shop and levelUi both carry a payee, shop is paid and levelUi
    // gets nothing. A screen that is set but has no payee is passed over.
    for (const Ref<Object>& screen : {gameComplete, shop, energyHandler, levelUi}) {
        if (!screen)
            continue;
        // RewardPayee is not a Component, so only a dynamic cast can find it beside the
        // component's other base.
        for (Component* component : screen->componentList())
            if (auto* payee = dynamic_cast<RewardPayee*>(component))
                return payee->rewardOnRewardedVideo();
    }
    throw Fault("the video has nobody to pay");
}

} // namespace marvoni
