/*
 * Enters the popup components, and a few parts used with them, in the type registry that the
 * caller passes in.
 */
#include "ui/types.h"

#include "engine/assets/type_registry.h"
#include "ui/popups/try_sow_interstitials_on_disable.h"
#include "ui/popups/ui_app_rating_request_popup.h"
#include "ui/popups/ui_asset_download_popup.h"
#include "ui/popups/ui_community_popup.h"
#include "ui/popups/ui_confirmation_popup.h"
#include "ui/popups/ui_error_popup.h"
#include "ui/popups/ui_fake_ad.h"
#include "ui/popups/ui_message_popup.h"
#include "ui/popups/ui_popup.h"
#include "ui/popups/ui_settings_popup.h"
#include "ui/popups/ui_social_links.h"
#include "ui/popups/ui_survey_popup.h"

namespace switchback {

// The entries follow the order of the includes above, so a new class is added at the same place in
// both lists.
void RegisterPopupTypes(TypeRegistry& types) {
    types.Add<TrySowInterstitialsOnDisable>();
    types.Add<UIAppRatingRequestPopup>();
    types.Add<UIAssetDownloadPopup>();
    types.Add<UICommunityPopup>();
    types.Add<UIConfirmationPopup>();
    types.Add<UIErrorPopup>();
    types.Add<UIFakeAd>();
    types.Add<UIMessagePopup>();
    types.Add<UIPopup>();
    types.Add<UISettingsPopup>();
    // These two link classes stand where ui_social_links.h comes among the includes, the one
    // header with no class of its own name here.
    types.Add<UIDiscordLink>();
    types.Add<UIFacebookLink>();
    types.Add<UISurveyPopup>();
}

}  // namespace switchback
