/*
 * Runs the game's life cycle and passes profile values on to callers. The awake step prepares the
 * profile template, the store and the tweens; the start step adopts a new profile, loads and then
 * puts off the reminder. Pause and quit are ignored until the game is initialized. The playing
 * flag and the two events live outside the instance, so their static accessors work without a
 * Game.
 */
#include "game/game.h"

#include "engine/assets/bound_event.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/application.h"
#include "engine/scene/time.h"
#include "engine/tweens/tween.h"
#include "foundation/logging/debug_utils.h"
#include "game/profile/game_profile.h"
#include "game/settings.h"
#include "services/ads/banners.h"
#include "services/ads/interstitials.h"
#include "services/notification.h"
#include "ui/world/aid_arrow.h"

namespace switchback {
namespace {

constexpr int TweenCapacity = 500;
constexpr int SequenceCapacity = 200;

struct GameStatics {
    // Starts as true, so IsPlaying already holds while the game is still loading.
    bool isPlaying = true;
    Event<int> newDay;
    Event<bool> preApplicationPaused;
};

/// Pushed back at every start, so that it comes only after a whole day away.
void PostponeReminder() {
    // Removal and scheduling have to share this id, or the reminder from an earlier start would
    // stay.
    constexpr const char* Id = "StoragesAreFull";
    Notification::Instance().RemoveScheduled(Id);
    Notification::Instance().Schedule("Storages are full", "Come check the progress we have made!",
                                      TimeSpan::FromDays(1), Id);
}

}  // namespace

bool Game::IsPlaying() {
    return PerEngine<GameStatics>().isPlaying;
}

Event<int>& Game::NewDay() {
    return PerEngine<GameStatics>().newDay;
}

Event<bool>& Game::PreApplicationPaused() {
    return PerEngine<GameStatics>().preApplicationPaused;
}

void Game::Log(const std::string& message, LogType logType) {
    DebugUtils::Log(message, "Game", logType);
}

void Game::ResumeTime() {
    // The order of the tests keeps Instance() from being called when there is no game.
    if (!HasInstance() || Instance()._state != StateType::LoadError) {
        Time::SetScale(1);
    }
}

void Game::Fields(FieldVisitor& field) {
    Singleton::Fields(field);
    field("_player", _player);
    field("_aidArrow", _aidArrow);
    field("_banners", _banners);
    field("_interstitials", _interstitials);
    field("_audioSource", _audioSource);
    field("_musicAudioSource", _musicAudioSource);
    field("_profile", _profile);
}

void Game::Operations(OperationVisitor& operation) {
    Singleton::Operations(operation);
    // The operation's name differs from the method's: SwitchToLevel takes the level by reference
    // and forwards it to SetCurrentLevel.
    operation("SetCurrentLevel", this, &Game::SwitchToLevel);
    operation("TryShowCommunityPopup", this, &Game::TryShowCommunityPopup);
}

TutorialProgression& Game::TutorialProgression() const {
    return _profile->TutorialProgression;
}

DateTime Game::NextDayDateTime() const {
    return _profile->NextDaySaveDate.DateTime();
}

int Game::NumberOfDays() const {
    return _profile->NumberOfDays;
}

bool Game::SurveyDone() const {
    return _profile->SurveyDone;
}

void Game::SetSurveyDone(bool surveyDone) {
    _profile->SurveyDone = surveyDone;
}

bool Game::CommunityPopupShown() const {
    return _profile->CommunityPopupShown;
}

void Game::SetCommunityPopupShown(bool shown) {
    _profile->CommunityPopupShown = shown;
}

Ref<GameLevelData> Game::CurrentLevel() const {
    return Application::IsPlaying() ? _profile->CurrentLevel.Data() : nullptr;
}

GameLevelMode Game::CurrentLevelMode() const {
    return Application::IsPlaying() && _profile ? _profile->CurrentLevelMode : GameLevelMode::Normal;
}

void Game::Quit(bool dontSave) {
    // Once set, it stays: Quit(true) followed by Quit(false) still leaves it true.
    _dontSave = _dontSave || dontSave;
    Application::Quit();
}

void Game::OnAwake() {
    GameProfile::SetDefaultPlayerStart(_profile);
    _settings = Owner().Find<switchback::Settings>();
    GameProfile::InitializeStore();
    SetTweenCapacity(TweenCapacity, SequenceCapacity);
}

void Game::OnStart() {
    AdoptProfile(NewProfile());
    // A failed load throws, so the reminder then keeps its earlier time.
    LoadProfile();
    PostponeReminder();
}

void Game::OnPause(bool isPaused) {
    if (!_isInitialized) {
        return;
    }
    // Raised before the save, so what listeners write to the profile on pause is in place when it
    // is saved. The playing flag still has its old value here.
    PreApplicationPaused().Raise(isPaused);
    if (isPaused) {
        Log("Application paused");
        SaveProfile(false);
        PerEngine<GameStatics>().isPlaying = false;
    } else {
        // Set before catching up, so code that FastForwardData runs sees the game as playing.
        PerEngine<GameStatics>().isPlaying = true;
        Log("Application resumed");
        FastForwardData();
    }
}

void Game::OnQuit() {
    if (_isInitialized) {
        Log("Application quit");
        PerEngine<GameStatics>().isPlaying = false;
    }
}

}  // namespace switchback
