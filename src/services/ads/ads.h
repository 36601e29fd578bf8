#pragma once

#include <string>

#include "engine/routines/task.h"
#include "engine/scene/event.h"
#include "services/service.h"

namespace switchback {

/// Shows interstitials, rewarded videos and banners. An `id` names the placement that asks.
class Ads : public Service<Ads> {
public:
    /// The argument tells whether the ad was watched to the end.
    Event<bool> InterstitialShown;
    Event<bool> RewardedVideoShown;

    virtual bool CanShowInterstitial() const = 0;
    virtual bool CanShowRewardedVideo() const = 0;
    virtual bool IsFullScreenAdShowing() const = 0;
    virtual bool IsBannerAdLoadingOrShowing() const = 0;
    virtual std::string DebugStatus() const = 0;

    virtual Task<bool> ShowInterstitial(std::string id) = 0;
    virtual Task<bool> ShowRewardedVideo(std::string id) = 0;
    virtual Task<bool> ShowBanner() = 0;
    virtual void HideBanner() = 0;

protected:
    void OnInterstitialShown(bool result) { InterstitialShown.Raise(result); }
    void OnRewardedVideoShown(bool result) { RewardedVideoShown.Raise(result); }
};

}  // namespace switchback
