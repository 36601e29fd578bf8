// What Game does as time passes: days, reminders and saves.

#include "engine/scene/application.h"
#include "engine/scene/time.h"
#include "game/game.h"
#include "game/profile/game_profile.h"
#include "services/account/cloud_sync.h"
#include "ui/popups/ui_app_rating_request_popup.h"
#include "ui/popups/ui_community_popup.h"
#include "ui/popups/ui_message_popup.h"
#include "ui/popups/ui_survey_popup.h"
#include "ui/root/game_ui.h"
#include "ui/root/localization_utils.h"
#include "world/items/player_inventory.h"

namespace switchback {
namespace {

constexpr int ShortestFastForwardSeconds = 10;
constexpr float MostFadeBehindRatingRequest = 0.1f;

// The result is strictly later than `now`: 11:59 leads to 12:00 the same day, while 12:00 sharp
// already leads to noon tomorrow.
DateTime NextNoonAfter(DateTime now) {
    const DateTime noon = now.Date() + TimeSpan::FromHours(12);
    return now < noon ? noon : noon + TimeSpan::FromDays(1);
}

/// Seconds of play until a player who has declined is asked again.
float RatingRequestDelay(int declinedIteration) {
    constexpr float Hour = 3600.0f;
    // Iterations 0 and 1 wait one hour, 2 and 3 two hours, 4 to 7 four hours. Anything outside 0
    // to 7, a negative count included, waits six.
    if (declinedIteration < 0 || declinedIteration > 7) {
        return 6 * Hour;
    }
    if (declinedIteration >= 4) {
        return 4 * Hour;
    }
    return declinedIteration >= 2 ? 2 * Hour : Hour;
}

}  // namespace

void Game::OnFrame() {
    // Days are counted ahead of the autosave, so a save made in the same frame already holds the
    // new count.
    CountDays();
    if (Application::HasFocus()) {
        _focusedUnscaledTime += Time::UnscaledDelta();
    }
    CountDownToPopups();
    if (_lastestAutoSaveTime + AutoSaveDelayInSeconds <= Time::Now()) {
        // Set before the attempt, so a save that SaveProfile declines also waits a full interval
        // instead of being tried again on the next frame.
        _lastestAutoSaveTime = Time::Now();
        SaveProfile(false);
    }
}

void Game::CountDays() {
    const DateTime now = DateTime::LocalNow();
    const DateTime dueNoon = NextDayDateTime();
    if (dueNoon > now) {
        return;
    }
    // Reckoned from `now` and not from the noon that came due, so however many noons were missed,
    // they are settled in one call.
    _profile->NextDaySaveDate.Save(NextNoonAfter(now));
    // Zero ticks stand for a noon that was never set: the first run only sets one and counts no
    // day.
    const bool isFirstRun = dueNoon.Ticks() == 0;
    if (!isFirstRun) {
        // The due noon counts as one day, and each full 24 hours since then as one more. Due
        // Monday 12:00, seen Wednesday 13:00: 2 + 1 = 3, raised as one event carrying 3.
        const int days = (now - dueNoon).Days() + 1;
        _profile->NumberOfDays = SaturatingAdd(_profile->NumberOfDays, days);
        NewDay().Raise(days);
    }
}

void Game::CountDownToPopups() {
    if (_profile->AppRatingRequestIteration >= 1) {
        _profile->AppRatingRequestTimeLeft -= Time::UnscaledDelta();
        // The time left stays at or below 0 until the player has answered, so this calls on every
        // frame meanwhile; the callee makes sure that only one request runs.
        if (_profile->AppRatingRequestTimeLeft <= 0.0f) {
            TryShowAppRatingRequest();
        }
    }
    if (!_profile->SurveyDone && _profile->SurveyLastShowTime.ElapsedSeconds() >= SurveyShowInterval) {
        TryShowSurveyPopup();
    }
}

void Game::SaveProfile(bool force) {
    const Ref<GameLevel> level = GameLevel::Current();
    // `force` overrides the cinematic and missing-level checks but not `_dontSave`, which Stop
    // sets to keep the file as it is.
    if (_dontSave || (!force && (GameUI::Instance().InCinematicMode() || !level))) {
        return;
    }
    Log("Saving...");
    if (level) {
        // The level has to write into the profile before the profile goes to the file.
        level->SaveProfile();
    }
    _profile->SaveDate.SaveNow();
    bool isSaved = false;
    _player->Inventory().WithFlightsCounted([&] { isSaved = GameProfile::SaveFile(*_profile); });
    // The routine runs until the message is closed, so repeated failures do not open it again over
    // itself.
    if (!isSaved && !_saveFailedHandle.IsRunning()) {
        _saveFailedHandle = StartRoutine(ShowSaveFailed());
    }
    CloudSync::Instance().Send();
}

Routine Game::ShowSaveFailed() {
    const Ref<UIMessagePopup> popup = GameUI::Instance().MessagePopup();
    popup->Show(LocalizationUtils::GetTranslation("UIMessagePopup.Text.SaveFailed"),
                LocalizationUtils::GetTranslation("UIMessagePopup.Button.Continue"));
    co_await Until([popup] { return !popup->IsShown(); });
}

void Game::TryShowAppRatingRequest() {
    // While the routine still waits for the screen fade the popup is not enabled yet, so the
    // handle is tested as well.
    if (!GameUI::Instance().AppRatingRequestPopup()->Enabled() && !_appRatingRequestHandle.IsRunning()) {
        _appRatingRequestHandle = Routines::Start(RequestAppRating());
    }
}

Routine Game::RequestAppRating() {
    co_await Until([] { return GameUI::Instance().FadeScreenColor().a <= MostFadeBehindRatingRequest; });
    const bool hasRated = co_await GameUI::Instance().AppRatingRequestPopup()->Show();
    if (hasRated) {
        // A save holds this as the largest float, which no amount of play wears down either.
        _profile->AppRatingRequestTimeLeft = Infinity;
    } else {
        // The delay uses the count before it goes up: declining at iteration 1 gives one hour and
        // moves to 2, declining again gives two hours.
        _profile->AppRatingRequestTimeLeft = RatingRequestDelay(_profile->AppRatingRequestIteration);
        _profile->AppRatingRequestIteration = SaturatingAdd(_profile->AppRatingRequestIteration, 1);
    }
}

void Game::TryShowSurveyPopup() {
    if (!GameUI::Instance().SurveyPopup()->Enabled() && !_surveyPopupHandle.IsRunning()) {
        _surveyPopupHandle = StartRoutine(ShowSurveyPopup());
    }
}

Routine Game::ShowSurveyPopup() {
    const Ref<UISurveyPopup> popup = GameUI::Instance().SurveyPopup();
    popup->Show();
    co_await Until([popup] { return !popup->Enabled(); });
    // Stored at closing, so the interval to the next survey starts when the player leaves this
    // one.
    _profile->SurveyLastShowTime.SaveNow();
}

void Game::TryShowCommunityPopup() {
    if (const auto& popup = GameUI::Instance().CommunityPopup(); !popup->Enabled()) {
        popup->Show();
        _profile->CommunityPopupShown = true;
    }
}

void Game::FastForwardTime(std::int64_t seconds) {
    if (!_isInitialized) {
        return;
    }
    // Backdates the save by `seconds`, so that FastForwardData takes them for time away: 3600
    // looks like an hour's absence. The subtraction saturates because negating the smallest 64-bit
    // value would overflow.
    SaveDate::SetSecondsOffsetOnSave(SaturatingSubtract<std::int64_t>(0, seconds));
    _profile->SaveDate.SaveNow();
    // The offset is shared by later saves of any date, so it must go back to 0 at once.
    SaveDate::SetSecondsOffsetOnSave(0);
    FastForwardData();
}

void Game::FastForwardData() {
    if (!GameLevel::Current() || !_isInitialized) {
        return;
    }
    // Has to be read before Clear wipes the date it is measured from.
    const bool wasAway = _profile->SaveDate.ElapsedSeconds() >= ShortestFastForwardSeconds;
    _profile->SaveDate.Clear();
    if (wasAway) {
        // Nothing in a level goes on while the player is away, so there is nothing to catch up with.
        Log("Fast forwarding...");
        Log("Fast forwarding GamePlayer '" + GameLevel::Current()->Name() + "'...");
        Log("Fast forwarding complete");
    }
}

}  // namespace switchback
