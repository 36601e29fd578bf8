/*
 * Translates the events chosen by `Analytics` into calls of `AnalyticsLog` and writes a debug line
 * for each. Simple events go out directly, while two helpers serve those that carry the play time
 * and those that are milestones. The frame step adds a play time report of its own, measured
 * against the total last reported, which is also kept in the preferences so that it survives a
 * restart.
 */
#include "services/analytics/zorbel_analytics.h"

#include "engine/assets/enum_names.h"
#include "engine/device/preferences.h"
#include "engine/math/scalar.h"
#include "engine/platform/analytics_log.h"

namespace switchback {
namespace {

constexpr std::int64_t PlayTimeReportSeconds = 60;
constexpr const char* SentPlayTimeKey = "SentPlayTime";

/// The library's reason of the same name: the two number them differently.
AnalyticsLog::FlowReason LibraryReason(ResourceFlowReason reason) {
    // Without a default label, compilers can warn about an enumerator that has no case here. The
    // return after the switch covers values that match none.
    switch (reason) {
        case ResourceFlowReason::Other:
            return AnalyticsLog::FlowReason::Other;
    }
    return AnalyticsLog::FlowReason::Other;
}

}  // namespace

std::int64_t ZorbelAnalytics::SentPlayTime() const {
    // Zero means that nothing was reported in this run yet, so the value of an earlier run is read
    // from the preferences until the first report.
    return _lastPlayTime > 0 ? _lastPlayTime : ReadSeconds(SentPlayTimeKey);
}

void ZorbelAnalytics::SetSentPlayTime(std::int64_t seconds) {
    _lastPlayTime = seconds;
    CurrentPreferences().SetString(SentPlayTimeKey, std::to_string(seconds));
}

void ZorbelAnalytics::OnFrame() {
    // Goes first because it brings the play time up to date, and it also drives the session
    // milestones.
    Analytics::OnFrame();
    const std::int64_t total = GetTotalGameplayTime();
    // Measured from the last report, not from full minutes: after one at 375 seconds, 434 is too
    // early and 435 sends "PlaytimeReached:435".
    if (SaturatingSubtract(total, SentPlayTime()) >= PlayTimeReportSeconds) {
        // Recorded before sending, so the next frame does not report the same stretch again, even
        // if the call below throws.
        SetSentPlayTime(total);
        const std::string eventName = "PlaytimeReached:" + std::to_string(total);
        AnalyticsLog::DesignEvent(eventName);
        Log("PlaytimeReached", eventName, {std::to_string(total)});
    }
}

void ZorbelAnalytics::TutorialStepStarted(int stepIndex) {
    // The index counts from 0 and the reported step from 1, so index 0 is sent as step 1.
    const int step = SaturatingAdd(stepIndex, 1);
    AnalyticsLog::TutorialStepStarted(step);
    Log("TutorialStepStarted", {}, {std::to_string(step)});
}

void ZorbelAnalytics::TutorialStepCompleted() {
    AnalyticsLog::TutorialStepCompleted();
    Log("TutorialStepCompleted");
}

void ZorbelAnalytics::SaveCorrupted() {
    AnalyticsLog::DesignEvent("SaveCorrupted");
    Log("SaveCorrupted", "SaveCorrupted");
}

void ZorbelAnalytics::SocialClickedDiscord() {
    SendWithPlayTime("SocialClickedDiscord", "Social:ClickedDiscord");
}

void ZorbelAnalytics::SocialClickedFacebook() {
    SendWithPlayTime("SocialClickedFacebook", "Social:ClickedFacebook");
}

void ZorbelAnalytics::MusicOff() {
    SendWithPlayTime("MusicOff", "MusicOff");
}

void ZorbelAnalytics::SocialOfferShown() {
    SendWithPlayTime("SocialOfferShown", "Social:OfferShown");
}

void ZorbelAnalytics::ResourceChanged(const std::string& currency, float amount, float finalAmount,
                                      const ResourceContext& context) {
    // The direction travels in the flow type and the amount loses its sign: -30 becomes a sink of
    // 30, logged as "-30". A change of 0 counts as a gain.
    const bool isGain = amount >= 0;
    const AnalyticsLog::ResourceFlow flow{
        .type = isGain ? AnalyticsLog::FlowType::Source : AnalyticsLog::FlowType::Sink,
        .currency = currency,
        .amount = std::abs(amount),
        .finalAmount = finalAmount,
        .itemType = context.OriginType(),
        .itemId = context.ToString(),
        .reason = LibraryReason(context.FlowReason())};
    AnalyticsLog::ResourceFlowEvent(flow);
    Log("ResourceChanged", {},
        {std::string(EnumName(flow.type)), currency, fmt::format("{0}{1}", isGain ? "+" : "-", flow.amount),
         fmt::to_string(finalAmount), std::string(EnumName(flow.reason)), flow.itemType, flow.itemId});
}

void ZorbelAnalytics::AdRewardedSuggested(const std::string& placement) {
    AnalyticsLog::RewardedAdSuggested(placement);
    Log("AdRewardedSuggested", {}, {placement});
}

void ZorbelAnalytics::RetentionReached(int days) {
    SendMilestone("RetentionReached", fmt::format("Retention_D{0}", days), days);
}

void ZorbelAnalytics::AdInterstitialWatched(int count) {
    SendMilestone("AdInterstitialWatched", fmt::format("IS_watched_{0}", count), count);
}

void ZorbelAnalytics::AdRewardedWatched(int count) {
    SendMilestone("AdRewardedWatched", fmt::format("RV_watched_{0}", count), count);
}

void ZorbelAnalytics::SessionTimeReached(int minutes) {
    SendMilestone("SessionTimeReached", fmt::format("Session_time_{0}", minutes), minutes);
}

void ZorbelAnalytics::SendWithPlayTime(std::string_view methodName, const std::string& eventName) const {
    // A float holds whole seconds exactly up to 16,777,216, about 194 days of play; longer times
    // are rounded.
    AnalyticsLog::DesignEvent(eventName, static_cast<float>(GetTotalGameplayTime()));
    Log(methodName, eventName);
}

// The number reaches the library as part of the event name, as in "Retention_D7"; `value` itself
// is for the debug line.
void ZorbelAnalytics::SendMilestone(std::string_view methodName, const std::string& eventName, int value) {
    AnalyticsLog::AttributionEvent(eventName);
    Log(methodName, eventName, {std::to_string(value)});
}

}  // namespace switchback
