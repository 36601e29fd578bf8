#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "services/service.h"

namespace switchback {

enum class ResourceOrigin { Unknown = 0 };

enum class ResourceFlowReason { Other = 0 };

/// Decides what is worth reporting and how often. An implementation only delivers the events.
class Analytics : public Service<Analytics> {
public:
    /// Where a change of a currency came from.
    struct ResourceContext {
        static ResourceContext Default() { return {}; }

        std::string OriginType() const { return GetResourceOriginType(Origin); }
        ResourceFlowReason FlowReason() const { return GetResourceFlowReason(Origin); }
        std::string ToString() const;

        ResourceOrigin Origin = ResourceOrigin::Unknown;
        std::string Details;
    };

    /// Its context applies until it goes out of scope.
    class [[nodiscard]] ResourceContextSetter {
    public:
        explicit ResourceContextSetter(ResourceContext context);
        ResourceContextSetter(const ResourceContextSetter&) = delete;
        ~ResourceContextSetter();
    };

    /// When it goes out of scope, the changes summed meanwhile are sent as one.
    class [[nodiscard]] ResourceCumulativeSetter {
    public:
        explicit ResourceCumulativeSetter(bool active);
        ResourceCumulativeSetter(const ResourceCumulativeSetter&) = delete;
        ~ResourceCumulativeSetter();
    };

    using LogPairs = std::vector<std::pair<std::string, std::string>>;
    using LogArgument = std::variant<std::string, LogPairs>;

    static constexpr std::string_view AdRewardedWatchedKeyPrefix = "Analytics.AdRewardedWatched";
    static constexpr std::string_view AdInterstitialWatchedKeyPrefix = "Analytics.AdInterstitialWatched";
    static constexpr float TrySessionTimeReachedInterval = 30.0f;

    static constexpr std::array RetentionReachedConditions{1, 3, 7, 14};  ///< Days.
    static constexpr std::array AdRewardedWatchedConditions{2, 5, 10, 20, 30, 40, 50, 60, 70};
    static constexpr std::array AdInterstitialConditions{1, 2, 3, 5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80};
    static constexpr std::array SessionTimeReachedConditions{5, 10, 20, 30};  ///< Minutes.

    void Initialize() override;

    virtual void TutorialStepStarted(int stepIndex) = 0;
    virtual void TutorialStepCompleted() = 0;
    virtual void SaveCorrupted() = 0;
    virtual void SocialClickedDiscord() = 0;
    virtual void SocialClickedFacebook() = 0;

    // Once per run.
    void TryMusicOff();
    void TrySocialOfferShown();

    /// At most once per placement in ten minutes.
    void TryAdRewardedSuggested(const std::string& placement);

    // Milestones, each sent once per installation.
    void TryRetentionReached(int days);
    void TryAdInterstitialWatched(int count);
    void TryAdRewardedWatched(int count);
    void TrySessionTimeReached(int minutes);
    /// Whether `value` is a threshold that has not been sent. `key` becomes its flag's key, or empty for no threshold.
    static bool CanSend(int value, std::span<const int> thresholds, std::string_view keyPrefix, std::string& key);

    void ResourceChanged(const std::string& currency, float amount, float finalAmount);
    static ResourceContextSetter SetResourceContext(ResourceOrigin origin, std::string details);
    static ResourceCumulativeSetter SetResourceCumulative(bool active);
    static std::string GetResourceOriginType(ResourceOrigin origin);
    static ResourceFlowReason GetResourceFlowReason(ResourceOrigin origin);

    /// Seconds that the application has been running, over all runs.
    std::int64_t GetTotalGameplayTime() const;
    /// The same, as last stored.
    static std::int64_t CurrentGameplayTime();
    static void SetCurrentGameplayTime(std::int64_t seconds);

    /// The debug line of an event.
    static void Log(std::string_view methodName, std::string_view eventName = {},
                    const std::vector<LogArgument>& args = {});

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool isPaused) override;
    void OnQuit() override;

    virtual void ResourceChanged(const std::string& currency, float amount, float finalAmount,
                                 const ResourceContext& context) = 0;
    virtual void AdRewardedSuggested(const std::string& placement) = 0;
    virtual void RetentionReached(int days) = 0;
    virtual void AdInterstitialWatched(int count) = 0;
    virtual void AdRewardedWatched(int count) = 0;
    virtual void SessionTimeReached(int minutes) = 0;
    virtual void MusicOff() = 0;
    virtual void SocialOfferShown() = 0;

    /// A preference that holds whole seconds as decimal text; 0 when it is missing or unreadable.
    static std::int64_t ReadSeconds(const std::string& key);

private:
    void AdInterstitialShown(bool success);
    void AdRewardedVideoShown(bool success);
    void TryMilestone(int value, std::span<const int> thresholds, std::string_view keyPrefix,
                      void (Analytics::*send)(int));

    void LoadGameplayTime();
    void StoreGameplayTime();

    std::int64_t _currentGameplayTime = 0;  ///< Seconds, counted up to the timestamp.
    /// Unix seconds. Empty while no time counts: before the start step and during a pause.
    std::optional<std::int64_t> _gameplayResumedTimestamp;
    float _sessionTime = 0;
    float _trySessionTimeReachedCooldown = 0;
    std::map<std::string, double> _adRewardedSuggestedLastSentTable;
    bool _musicOffCalled = false;
    bool _socialOfferShownCalled = false;
};

}  // namespace switchback
