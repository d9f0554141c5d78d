/*
 * Ties each service component class to a text name in the registry. It holds no state of its own,
 * and a component class added to the services needs its own line here to be known by name.
 */
#include "services/Services.h"

#include "engine/objects/Registry.h"
#include "services/AnalyticsInit.h"
#include "services/EmailManager.h"
#include "services/NotificationsHandler.h"
#include "services/ads/AdsManager.h"
#include "services/ads/OrvaneAds.h"
#include "services/ads/Orvane_Rewarded_Canvas.h"
#include "services/bundles/AssetsLoadingScript.h"
#include "services/bundles/DLCButton.h"
#include "services/bundles/DLCCatalog.h"
#include "services/store/IAP_Manager.h"
#include "services/store/Shop.h"

namespace marvoni {

// The names are plain text, so renaming a class leaves its registered name as it was.
void registerServices(Registry& registry) {
    registry.add<IAP_Manager>("IAP_Manager");
    registry.add<ShopHost>("ShopHost");
    registry.add<Shop>("Shop");
    registry.add<OrvaneAds>("OrvaneAds");
    registry.add<AdsManager>("AdsManager");
    registry.add<Orvane_Rewarded_Canvas>("Orvane_Rewarded_Canvas");
    registry.add<AssetsLoadingScript>("AssetsLoadingScript");
    registry.add<DLCButton>("DLCButton");
    registry.add<DLCCatalog>("DLCCatalog");
    registry.add<DLC>("DLC");
    registry.add<EmailManager>("EmailManager");
    registry.add<AnalyticsInit>("AnalyticsInit");
    registry.add<NotificationsHandler>("NotificationsHandler");
}

} // namespace marvoni
