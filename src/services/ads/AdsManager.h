// Starts the advertising service and owns the run's one banner and one interstitial. The game calls OrvaneAds instead.
#pragma once

#include "engine/objects/Component.h"
#include "platform/providers/Advertising.h"

namespace marvoni {

class AdsManager : public Component {
public:
    static inline Ref<AdsManager> instance;

    static bool hasStarted() { return instance && instance->interstitial; }

    void replaceBanner(BannerSize size, BannerPlace place);
    void Hide_Banner();
    void show_interstatial();

    void onCreate() override { becomeInstance(instance); }
    void onStart() override;
    void onDestroy() override;

private:
    void Banner_Default();
    void Load_Interstitial();
    void handleInterstitialEvent(AdEvent event, const std::string& message);
    void HandleOnAdFailedToLoad(const std::string& message);
    Routine Reload_Call_Inter();

    std::shared_ptr<Banner> bannerView;
    std::shared_ptr<FullScreenAd> interstitial;
};

} // namespace marvoni
