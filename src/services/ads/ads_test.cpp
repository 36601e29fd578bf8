/*
 * Wires three buttons to the ads service. The two ad buttons each request an ad and log how it
 * ended, while the third runs `Refresh`, which copies the service's readiness to the ad buttons
 * and its status to the label.
 */
#include "services/ads/ads_test.h"

#include "engine/assets/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/text_label.h"
#include "foundation/timing/task_extender.h"
#include "services/ads/ads.h"

namespace switchback {
namespace {

// Owns its format and task, as it outlives the click that started it. An answer of false turns
// "Interstitial shown {0}" into "Interstitial shown with errors".
Task<> LogOutcome(std::string format, Task<bool> ad) {
    const bool wasShown = co_await ad;
    LogInfo(fmt::format(fmt::runtime(format), wasShown ? "correctly" : "with errors"));
}

}  // namespace

void AdsTest::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_rewardedVideoButton", _rewardedVideoButton);
    field("_interstitialButton", _interstitialButton);
    field("_refreshButton", _refreshButton);
    field("_statusText", _statusText);
}

void AdsTest::OnStart() {
    _rewardedVideoButton->Clicked().Subscribe(this, [] {
        TaskExtender::ManageExceptions(LogOutcome("RewardedVideo shown {0}", Ads::Instance().ShowRewardedVideo("")));
    });
    _interstitialButton->Clicked().Subscribe(this, [] {
        TaskExtender::ManageExceptions(LogOutcome("Interstitial shown {0}", Ads::Instance().ShowInterstitial("")));
    });
    _refreshButton->Clicked().Subscribe(this, &AdsTest::Refresh);
    // Both ad buttons start switched off, so the first refresh has to come before the first
    // request.
    _rewardedVideoButton->SetInteractable(false);
    _interstitialButton->SetInteractable(false);
}

void AdsTest::Refresh() {
    const Ads& ads = Ads::Instance();
    _rewardedVideoButton->SetInteractable(ads.CanShowRewardedVideo());
    _interstitialButton->SetInteractable(ads.CanShowInterstitial());
    // A label that already shows this status is left alone.
    if (std::string status = ads.DebugStatus(); status != _statusText->Text()) {
        _statusText->SetText(std::move(status));
    }
}

}  // namespace switchback
