/*
 * Adds the service components to the type registry, with one call for each class that can be
 * created. An abstract type such as RemoteConfig has no entry, because no object of it can exist;
 * DummyRemoteConfig is entered instead. A new component of this kind needs its header and its line
 * here.
 */
#include "services/types.h"

#include "engine/assets/type_registry.h"
#include "services/account/authentication.h"
#include "services/account/cloud_sync.h"
#include "services/account/data_privacy.h"
#include "services/ads/ads_test.h"
#include "services/ads/banners.h"
#include "services/ads/dummy_ads.h"
#include "services/ads/interstitials.h"
#include "services/ads/ui_ad_button.h"
#include "services/analytics/dummy_analytics.h"
#include "services/analytics/zorbel_analytics.h"
#include "services/notification.h"
#include "services/remote_config/dummy_remote_config.h"

namespace switchback {

void RegisterServiceTypes(TypeRegistry& types) {
    types.Add<Services>();
    types.Add<Banners>();
    types.Add<Interstitials>();
    types.Add<DummyAds>();
    types.Add<UIAdButton>();
    types.Add<AdsTest>();
    types.Add<DummyAnalytics>();
    types.Add<ZorbelAnalytics>();
    types.Add<DummyAuthentication>();
    types.Add<DummyCloudSync>();
    types.Add<DummyDataPrivacy>();
    types.Add<DummyRemoteConfig>();
    types.Add<Notification>();
}

}  // namespace switchback
