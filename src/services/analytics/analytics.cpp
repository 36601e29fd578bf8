/*
 * Filters and counts what is reported before it reaches the virtual senders of a subclass. Ad
 * callbacks and the frame step turn into counts and minutes, which are compared with threshold
 * lists; a flag in the preferences marks a milestone as sent. Currency changes pass through one
 * record per engine that the scoped setters also write to, so a change is either summed or sent
 * with the innermost context. Play time is a stored total plus the clock time since a timestamp,
 * loaded on start and resume and stored on pause and quit.
 */
#include "services/analytics/analytics.h"

#include <algorithm>

#include "engine/assets/enum_names.h"
#include "engine/device/device.h"
#include "engine/math/scalar.h"
#include "engine/scene/per_engine.h"
#include "engine/scene/time.h"
#include "foundation/numbers/number_parsing.h"
#include "services/ads/ads.h"
#include "services/analytics/dummy_analytics.h"

namespace switchback {
namespace {

constexpr float SecondsPerMinute = 60;
constexpr double SuggestionCooldownSeconds = 600;
constexpr const char* GameplayTimeKey = "CurrentGameplayTime";

// Shared by the setters and `ResourceChanged`, which have no other link to each other. `contexts`
// is a stack whose last entry applies.
struct ResourceTracking {
    std::vector<Analytics::ResourceContext> contexts;
    bool isCumulative = false;

    // The running sum, filled while `isCumulative` is set and emptied when it is sent.
    std::string currency;
    float amount = 0;
    float finalAmount = 0;
};

// The count is kept under the bare prefix, while milestone flags add a dot and a number to it, so
// the two never share a key.
int CountOneMore(std::string_view counter) {
    const std::string key(counter);
    const int count = SaturatingAdd(CurrentPreferences().GetInt(key), 1);
    CurrentPreferences().SetInt(key, count);
    return count;
}

// Pairs become one bracketed text: a=1 and b=2 give "(a: 1, b: 2)".
std::string ToText(const Analytics::LogArgument& argument) {
    if (const auto* text = std::get_if<std::string>(&argument)) {
        return *text;
    }
    std::vector<std::string> pairs;
    for (const auto& [key, value] : std::get<Analytics::LogPairs>(argument)) {
        pairs.push_back(fmt::format("{0}: {1}", key, value));
    }
    return fmt::format("({})", fmt::join(pairs, ", "));
}

}  // namespace

std::string Analytics::ResourceContext::ToString() const {
    return Details.empty() ? std::string(EnumName(Origin)) : fmt::format("{0}_{1}", EnumName(Origin), Details);
}

Analytics::ResourceContextSetter::ResourceContextSetter(ResourceContext context) {
    PerEngine<ResourceTracking>().contexts.push_back(std::move(context));
}

// Pops the last context, whichever it is, so setters have to be destroyed in the reverse order of
// their creation, as nested scopes do.
Analytics::ResourceContextSetter::~ResourceContextSetter() {
    if (auto* tracking = FindPerEngine<ResourceTracking>(); tracking && !tracking->contexts.empty()) {
        tracking->contexts.pop_back();
    }
}

Analytics::ResourceCumulativeSetter::ResourceCumulativeSetter(bool active) {
    PerEngine<ResourceTracking>().isCumulative = active;
}

Analytics::ResourceCumulativeSetter::~ResourceCumulativeSetter() {
    Guarded([] {
        ResourceTracking& sum = PerEngine<ResourceTracking>();
        // Cleared before the call below, which would otherwise add the sum to itself instead of
        // sending it. The context sent is the one on top at this moment, not those that applied
        // while summing.
        sum.isCumulative = false;
        if (!sum.currency.empty() && sum.amount != 0) {
            Instance().ResourceChanged(std::exchange(sum.currency, {}), std::exchange(sum.amount, 0),
                                       std::exchange(sum.finalAmount, 0));
        }
    });
}

void Analytics::Initialize() {
    Ads::Instance().InterstitialShown.Subscribe(this, &Analytics::AdInterstitialShown);
    Ads::Instance().RewardedVideoShown.Subscribe(this, &Analytics::AdRewardedVideoShown);
}

void Analytics::OnStart() {
    LoadGameplayTime();
}

void Analytics::OnFrame() {
    _sessionTime += Time::Delta();
    _trySessionTimeReachedCooldown += Time::Delta();
    if (_trySessionTimeReachedCooldown >= TrySessionTimeReachedInterval) {
        // Checks come about 30 seconds apart, so a minute normally gets at least one. A check at
        // 299 seconds gives 4 minutes and the next, at 329, gives 5; a second check in the same
        // minute is stopped by the flag.
        _trySessionTimeReachedCooldown = 0;
        TrySessionTimeReached(FloorToInt(_sessionTime / SecondsPerMinute));
    }

    // Counted up frame by frame, so that a clock set back costs nothing that was played before.
    if (_gameplayResumedTimestamp) {
        // The total is measured from the old timestamp, so it has to be taken before the timestamp
        // moves.
        _currentGameplayTime = GetTotalGameplayTime();
        _gameplayResumedTimestamp = DateTime::UtcNow().UnixSeconds();
    }
}

void Analytics::OnPause(bool isPaused) {
    if (isPaused) {
        StoreGameplayTime();
    } else {
        LoadGameplayTime();
    }
}

// If a pause has already stored the time, the timestamp is empty and the stored total is written
// back unchanged.
void Analytics::OnQuit() {
    StoreGameplayTime();
}

void Analytics::TryMusicOff() {
    if (!std::exchange(_musicOffCalled, true)) {
        MusicOff();
    }
}

void Analytics::TrySocialOfferShown() {
    if (!std::exchange(_socialOfferShownCalled, true)) {
        SocialOfferShown();
    }
}

void Analytics::TryAdRewardedSuggested(const std::string& placement) {
    if (placement.empty()) {
        LogWarning("No ad placement defined, if using an ad button provide an id");
    }
    // A new entry starts at 0, so `isFirst` is needed: at 20 seconds into the run, 20 - 0 is below
    // the cooldown and the first suggestion would be held back.
    const auto [lastSent, isFirst] = _adRewardedSuggestedLastSentTable.try_emplace(placement);
    if (isFirst || Time::UnscaledNow() - lastSent->second >= SuggestionCooldownSeconds) {
        lastSent->second = Time::UnscaledNow();
        AdRewardedSuggested(placement);
    }
}

// Goes from the highest threshold down and sends at most one per call. With no flags set, 8 days
// skips 14 and sends 7.
void Analytics::TryRetentionReached(int days) {
    for (auto threshold = RetentionReachedConditions.rbegin(); threshold != RetentionReachedConditions.rend();
         ++threshold) {
        const std::string key = fmt::format("Analytics.RetentionReached.{0}", *threshold);
        if (*threshold <= days && !CurrentPreferences().HasKey(key)) {
            RetentionReached(*threshold);
            CurrentPreferences().SetInt(key, 1);
            return;
        }
    }
}

void Analytics::AdInterstitialShown(bool success) {
    if (success) {
        TryAdInterstitialWatched(CountOneMore(AdInterstitialWatchedKeyPrefix));
    }
}

void Analytics::AdRewardedVideoShown(bool success) {
    if (success) {
        TryAdRewardedWatched(CountOneMore(AdRewardedWatchedKeyPrefix));
    }
}

void Analytics::TryAdInterstitialWatched(int count) {
    TryMilestone(count, AdInterstitialConditions, AdInterstitialWatchedKeyPrefix, &Analytics::AdInterstitialWatched);
}

void Analytics::TryAdRewardedWatched(int count) {
    TryMilestone(count, AdRewardedWatchedConditions, AdRewardedWatchedKeyPrefix, &Analytics::AdRewardedWatched);
}

void Analytics::TrySessionTimeReached(int minutes) {
    TryMilestone(minutes, SessionTimeReachedConditions, "Analytics.SessionTimeReached", &Analytics::SessionTimeReached);
}

// `send` points to a virtual method, so the subclass's override runs. The flag is written after it
// returns; if it throws, the milestone stays unsent.
void Analytics::TryMilestone(int value, std::span<const int> thresholds, std::string_view keyPrefix,
                             void (Analytics::*send)(int)) {
    if (std::string key; CanSend(value, thresholds, keyPrefix, key)) {
        (this->*send)(value);
        CurrentPreferences().SetInt(key, 1);
    }
}

// The value must equal a threshold; one that jumps past it does not count. With thresholds 5, 10,
// 20 and 30, a value of 5 yields a key ending in ".5", and 6 yields an empty key and false.
bool Analytics::CanSend(int value, std::span<const int> thresholds, std::string_view keyPrefix, std::string& key) {
    const bool isThreshold = std::find(thresholds.begin(), thresholds.end(), value) != thresholds.end();
    key = isThreshold ? fmt::format("{}.{}", keyPrefix, value) : "";
    return isThreshold && !CurrentPreferences().HasKey(key);
}

// While summing, amounts add up but the final amount is replaced: +5 to 105 and then +10 to 115
// end as +15 with 115.
void Analytics::ResourceChanged(const std::string& currency, float amount, float finalAmount) {
    ResourceTracking& tracking = PerEngine<ResourceTracking>();
    if (tracking.isCumulative) {
        tracking.currency = currency;
        tracking.amount += amount;
        tracking.finalAmount = finalAmount;
    } else {
        ResourceChanged(currency, amount, finalAmount,
                        tracking.contexts.empty() ? ResourceContext::Default() : tracking.contexts.back());
    }
}

Analytics::ResourceContextSetter Analytics::SetResourceContext(ResourceOrigin origin, std::string details) {
    // Returned without a copy, so the context is pushed and popped once although the setter cannot
    // be copied.
    return ResourceContextSetter({origin, std::move(details)});
}

Analytics::ResourceCumulativeSetter Analytics::SetResourceCumulative(bool active) {
    return ResourceCumulativeSetter(active);
}

std::string Analytics::GetResourceOriginType(ResourceOrigin /*origin*/) {
    return "Unknown";
}

ResourceFlowReason Analytics::GetResourceFlowReason(ResourceOrigin /*origin*/) {
    return ResourceFlowReason::Other;
}

std::int64_t Analytics::GetTotalGameplayTime() const {
    if (!_gameplayResumedTimestamp) {
        return CurrentGameplayTime();
    }
    // Negative when the clock was set back: from 1000 to 940 gives -60, which counts as 0.
    const std::int64_t elapsed = DateTime::UtcNow().UnixSeconds() - *_gameplayResumedTimestamp;
    return SaturatingAdd(_currentGameplayTime, std::max<std::int64_t>(elapsed, 0));
}

std::int64_t Analytics::CurrentGameplayTime() {
    return ReadSeconds(GameplayTimeKey);
}

void Analytics::SetCurrentGameplayTime(std::int64_t seconds) {
    CurrentPreferences().SetString(GameplayTimeKey, std::to_string(seconds));
}

std::int64_t Analytics::ReadSeconds(const std::string& key) {
    return TryParseNumber<std::int64_t>(CurrentPreferences().GetString(key)).value_or(0);
}

void Analytics::LoadGameplayTime() {
    _currentGameplayTime = CurrentGameplayTime();
    _gameplayResumedTimestamp = DateTime::UtcNow().UnixSeconds();
}

void Analytics::StoreGameplayTime() {
    // Must precede the reset below, after which the total would be read from the old stored value.
    SetCurrentGameplayTime(GetTotalGameplayTime());
    CurrentPreferences().Save();
    // The time spent paused is no play time, also when the application quits without resuming.
    _gameplayResumedTimestamp.reset();
}

void Analytics::Log(std::string_view methodName, std::string_view eventName, const std::vector<LogArgument>& args) {
    if (!DebugUtils::ShowLogs()) {
        return;
    }
    std::vector<std::string> texts;
    std::transform(args.begin(), args.end(), std::back_inserter(texts), ToText);
    // This method is static and can run without an instance, hence the check before `Instance()`.
    const bool isFake = HasInstance() && dynamic_cast<DummyAnalytics*>(&Instance());
    // Qualified because this class's own `Log` hides the inherited one.
    Service::Log(fmt::format("{}{}({}){}{}", isFake ? "Fake " : "", methodName, fmt::join(texts, ", "),
                             eventName.empty() ? "" : "\n", eventName));
}

}  // namespace switchback
