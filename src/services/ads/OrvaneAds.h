// The game's way to advertisements, and the identifiers it has at the advertising service.
// Until the player has consented there is no AdsManager, and every call does nothing.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class OrvaneAds : public Component {
public:
    enum BannerPosition : int {
        TopSmart,
        BottomSmart,
        TopLeft,
        TopCcenter,
        TopRight,
        BottomLeft,
        BottomRight,
        BottomCenter
    };

    static inline std::string app_id, banner_id, interstatial_id, rewarded_id;

    std::string AndroidAppID;
    std::string AndroidBannerID;
    std::string AndroidInterstatialID;
    std::string AndroidRewardedID;

    static void ShowBanner(int position);
    static void Hide_Banner();
    static void Show_Interstatial();

    /// Asks for an interstitial at the 7th counted load of an installation, then at every 6th.
    static void countSceneLoad();
    /// Asks for one at the 3rd level end, then at every 2nd.
    static void countLevelEnd();

    void onCreate() override;
    static void describe(Schema<OrvaneAds>& schema);
};

} // namespace marvoni
