#pragma once

#include "services/analytics/analytics.h"

namespace switchback {

/// Hands each event to the publisher's analytics library, and reports the play time about once a minute.
class ZorbelAnalytics : public Analytics {
public:
    using Analytics::ResourceChanged;

    /// The total play time, in seconds, that was last reported.
    std::int64_t SentPlayTime() const;
    void SetSentPlayTime(std::int64_t seconds);

    void TutorialStepStarted(int stepIndex) override;
    void TutorialStepCompleted() override;
    void SaveCorrupted() override;
    void SocialClickedDiscord() override;
    void SocialClickedFacebook() override;

protected:
    void OnFrame() override;

    void ResourceChanged(const std::string& currency, float amount, float finalAmount,
                         const ResourceContext& context) override;
    void AdRewardedSuggested(const std::string& placement) override;
    void RetentionReached(int days) override;
    void AdInterstitialWatched(int count) override;
    void AdRewardedWatched(int count) override;
    void SessionTimeReached(int minutes) override;
    void MusicOff() override;
    void SocialOfferShown() override;

private:
    void SendWithPlayTime(std::string_view methodName, const std::string& eventName) const;
    static void SendMilestone(std::string_view methodName, const std::string& eventName, int value);

    std::int64_t _lastPlayTime = 0;
};

}  // namespace switchback
