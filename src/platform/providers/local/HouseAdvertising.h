// Advertisements for the game's own features, in its own art and marked as such. Like a network's, they take a moment
// to load, and fail without a unit id.
#pragma once

#include "platform/providers/Advertising.h"

namespace marvoni {

class HouseAdvertising : public Advertising {
public:
    HouseAdvertising();

    void initialize(const std::string& appId) override {}
    std::unique_ptr<Banner> loadBanner(const AdRequest& request, BannerSize size, BannerPlace place) override;
    std::unique_ptr<FullScreenAd> createInterstitial() override;
    FullScreenAd& rewardedVideo() override { return *video; }

private:
    std::unique_ptr<FullScreenAd> video;
};

} // namespace marvoni
