/*
 * Turns the events that the base class lets through into debug lines. Throttling and milestone
 * flags stay in `Analytics`, so a milestone noted here is marked in the preferences as sent, just
 * as with a real sender.
 */
#pragma once

#include <fmt/format.h>

#include "services/analytics/analytics.h"

namespace switchback {

/// Sends nothing: each event is only a debug line.
class DummyAnalytics : public Analytics {
public:
    using Analytics::ResourceChanged;

    // Logs the index as given, whereas `ZorbelAnalytics` adds one to it.
    void TutorialStepStarted(int stepIndex) override { Note("TutorialStepStarted", stepIndex); }
    void TutorialStepCompleted() override { Note("TutorialStepCompleted"); }
    void SaveCorrupted() override { Note("SaveCorrupted"); }
    void SocialClickedDiscord() override { Note("SocialClickedDiscord"); }
    void SocialClickedFacebook() override { Note("SocialClickedFacebook"); }

protected:
    // Overriding this overload alone would hide the public one with three arguments; the
    // using-declaration above keeps that callable on this type.
    void ResourceChanged(const std::string& currency, float amount, float finalAmount,
                         const ResourceContext& context) override {
        Note("ResourceChanged", currency, amount, finalAmount, context.ToString());
    }
    void AdRewardedSuggested(const std::string& placement) override { Note("AdRewardedSuggested", placement); }
    void RetentionReached(int days) override { Note("RetentionReached", days); }
    void AdInterstitialWatched(int count) override { Note("AdInterstitialWatched", count); }
    void AdRewardedWatched(int count) override { Note("AdRewardedWatched", count); }
    void SessionTimeReached(int minutes) override { Note("SessionTimeReached", minutes); }
    void MusicOff() override { Note("MusicOff"); }
    void SocialOfferShown() override { Note("SocialOfferShown"); }

private:
    template <class... Arguments>
    static void Note(std::string_view methodName, const Arguments&... arguments) {
        // An empty pack gives an empty list, so `MusicOff` logs "Fake MusicOff()" and five minutes
        // log "Fake SessionTimeReached(5)".
        Log(methodName, {}, {fmt::to_string(arguments)...});
    }
};

}  // namespace switchback
