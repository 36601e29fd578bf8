/*
 * Answers ad requests locally; a full-screen ad is refused only when the device is offline. Both
 * full-screen kinds go through `ShowPlaceholder`, which opens the fake-ad screen and waits until
 * it closes, after which the matching event is raised and the task answers true. Banners ignore
 * reachability and rest on two flags: one for a banner that is loading or showing, one for a load
 * already done.
 */
#include "services/ads/dummy_ads.h"

#include "engine/assets/fields.h"
#include "engine/device/device.h"
#include "ui/popups/ui_fake_ad.h"
#include "ui/root/game_ui.h"

namespace switchback {
namespace {

constexpr float BannerLoadSeconds = 3.0f;

bool IsOnline() {
    return CurrentDevice().reachability != Reachability::NotReachable;
}

}  // namespace

void DummyAds::Fields(FieldVisitor& field) {
    Ads::Fields(field);
    field("_fakeISTime", _fakeISTime);
    field("_fakeRVTime", _fakeRVTime);
}

bool DummyAds::CanShowInterstitial() const {
    return IsOnline();
}

bool DummyAds::CanShowRewardedVideo() const {
    return IsOnline();
}

std::string DummyAds::DebugStatus() const {
    return fmt::format(
        "Internet reachability: {}\n"
        "Initialized: True\n"
        "Interstitial ready: True\n"
        "Rewarded Video ready: True",
        EnumName(CurrentDevice().reachability));
}

Task<bool> DummyAds::ShowInterstitial(std::string /*id*/) {
    if (!CanShowInterstitial()) {
        co_return false;
    }
    co_await ShowPlaceholder(true, _fakeISTime);
    // Raised before the task ends, so subscribers hear of the ad before the awaiting caller goes
    // on. An offline refusal has returned above and raises nothing.
    OnInterstitialShown(true);
    co_return true;
}

Task<bool> DummyAds::ShowRewardedVideo(std::string /*id*/) {
    if (!CanShowRewardedVideo()) {
        co_return false;
    }
    co_await ShowPlaceholder(false, _fakeRVTime);
    OnRewardedVideoShown(true);
    co_return true;
}

Task<> DummyAds::ShowPlaceholder(bool isInterstitial, float seconds) {
    UIFakeAd& placeholder = *GameUI::Instance().FakeAd();
    _isAdShowing = true;
    placeholder.Show(isInterstitial, seconds);
    // An empty reference counts as closed too, so the wait does not hang on a screen that is gone.
    co_await Until([screen = Ref<UIFakeAd>(placeholder)] { return !screen || !screen->Enabled(); });
    _isAdShowing = false;
}

Task<bool> DummyAds::ShowBanner() {
    // Sets the flag and tests its old value in one step: a second call during the three-second
    // load answers true at once, without waiting or loading again.
    if (std::exchange(_isBannerAdLoadingOrShowing, true)) {
        co_return true;
    }
    // The load happens once; a banner shown again after being hidden skips the wait.
    if (!_bannersLoaded) {
        Log("Fake banner loading...");
        co_await UnscaledSeconds(BannerLoadSeconds);
        Log("Fake banner loaded");
        _bannersLoaded = true;
    }
    Log("Fake banner shown");
    co_return true;
}

void DummyAds::HideBanner() {
    Log("Fake banner hide");
    _isBannerAdLoadingOrShowing = false;
}

}  // namespace switchback
