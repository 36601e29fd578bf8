#pragma once

#include "services/ads/ads.h"

namespace switchback {

/// Takes the place of an ad network: a full-screen ad is the placeholder screen, and a banner is only log lines.
class DummyAds : public Ads {
public:
    void Fields(FieldVisitor& field) override;

    bool CanShowInterstitial() const override;
    bool CanShowRewardedVideo() const override;
    bool IsFullScreenAdShowing() const override { return _isAdShowing; }
    bool IsBannerAdLoadingOrShowing() const override { return _isBannerAdLoadingOrShowing; }
    std::string DebugStatus() const override;

    Task<bool> ShowInterstitial(std::string id) override;
    Task<bool> ShowRewardedVideo(std::string id) override;
    Task<bool> ShowBanner() override;
    void HideBanner() override;

private:
    Task<> ShowPlaceholder(bool isInterstitial, float seconds);

    float _fakeISTime = 0;  ///< Seconds before an interstitial can be closed.
    float _fakeRVTime = 0;  ///< The same for a rewarded video.

    bool _isAdShowing = false;
    bool _bannersLoaded = false;
    bool _isBannerAdLoadingOrShowing = false;
};

}  // namespace switchback
