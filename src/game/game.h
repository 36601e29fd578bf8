#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "engine/device/date_time.h"
#include "foundation/scene/singleton.h"
#include "game/levels/game_level.h"

namespace switchback {

class AidArrow;
class AudioSource;
class Banners;
class GamePlayer;
class GameProfile;
class Interstitials;
class Settings;
class TutorialProgression;

/// Loading failed, and the game has stopped.
class GameLoadingException : public Error {
public:
    GameLoadingException(const std::string& message, std::exception_ptr innerException)
        : Error(message), _innerException(std::move(innerException)) {}

    const std::exception_ptr& InnerException() const { return _innerException; }

private:
    std::exception_ptr _innerException;
};

/// The game manager. It owns the player's profile: loads it, enters its level, counts its days and saves it.
/// Spawned hikers and loose items are parented under its object.
class Game : public Singleton<Game> {
public:
    /// In the last three the game has stopped for good and saves nothing.
    enum class StateType { Loading, Running, SaveTooOld, SaveNewer, LoadError };

    static constexpr float AutoSaveDelayInSeconds = 60.0f;
    static constexpr int SurveyShowInterval = 3600;  ///< Seconds.

    /// False while the application is paused and after it has quit.
    static bool IsPlaying();
    /// With the number of noons that have passed.
    static Event<int>& NewDay();
    /// Raised on pause and on resume, before the game reacts.
    static Event<bool>& PreApplicationPaused();
    /// Tagged "Game".
    static void Log(const std::string& message, LogType logType = LogType::Log);
    /// Sets the time scale to 1, unless a load error has stopped the game.
    static void ResumeTime();

    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    const Ref<GamePlayer>& Player() const { return _player; }
    const Ref<switchback::AidArrow>& AidArrow() const { return _aidArrow; }
    const Ref<switchback::Banners>& Banners() const { return _banners; }
    const Ref<switchback::Interstitials>& Interstitials() const { return _interstitials; }
    const Ref<switchback::Settings>& Settings() const { return _settings; }
    const Ref<AudioSource>& MusicAudioSource() const { return _musicAudioSource; }

    StateType State() const { return _state; }
    /// True from the moment the first level exists.
    bool IsInitialized() const { return _isInitialized; }
    /// Real seconds played while the application had the focus.
    float FocusedUnscaledTime() const { return _focusedUnscaledTime; }
    void SetFocusedUnscaledTime(float seconds) { _focusedUnscaledTime = seconds; }

    /// Until the start step this is the template itself.
    GameProfile& Profile() const { return *_profile; }
    bool UsesSave() const { return true; }
    switchback::TutorialProgression& TutorialProgression() const;
    DateTime NextDayDateTime() const;
    int NumberOfDays() const;
    bool SurveyDone() const;
    void SetSurveyDone(bool surveyDone);
    bool CommunityPopupShown() const;
    void SetCommunityPopupShown(bool shown);

    Ref<GameLevelData> CurrentLevel() const;
    void SetCurrentLevel(const Ref<GameLevelData>& gameLevelData) { LoadLevel(gameLevelData, {}); }
    GameLevelMode CurrentLevelMode() const;

    /// The start step runs this. Any failure stops the game and is raised as a `GameLoadingException`.
    void LoadProfile();
    /// Enters a level behind the screen fade; does nothing when it is already the current one.
    void LoadLevel(const Ref<GameLevelData>& gameLevelData, const GameLevelStartInfo& startInfo);
    /// Unless forced, it is skipped in cinematic mode and without a level.
    void SaveProfile(bool force = false);
    void Quit(bool dontSave = false);

    /// Makes the last save look this old, and catches up.
    void FastForwardTime(std::int64_t seconds);
    void FastForwardData();

    // Each does nothing while its popup is open or on its way.
    void TryShowAppRatingRequest();
    void TryShowSurveyPopup();
    void TryShowCommunityPopup();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool isPaused) override;
    void OnQuit() override;

private:
    void SwitchToLevel(GameLevelData& gameLevelData) { SetCurrentLevel(gameLevelData); }

    // game_loading.cpp
    static std::shared_ptr<GameProfile> NewProfile();
    void AdoptProfile(std::shared_ptr<GameProfile> profile);
    bool ReadNewestSave();
    void EnterSavedLevel();
    Routine WaitForLevel();
    Routine LoadFirstLevel(Ref<GameLevelData> data, GameLevelStartInfo startInfo);
    Routine SwitchLevel(Ref<GameLevelData> data, GameLevelStartInfo startInfo);
    Routine ReplaceLevel(Ref<GameLevelData> data, GameLevelStartInfo startInfo);

    // game_stopping.cpp
    void Stop(StateType reason);
    void StopForOldSave();
    void StopForNewerSave();
    [[noreturn]] void StopForLoadError(const std::exception_ptr& error);
    void StartAfresh();
    Routine ShowLoadError(std::exception_ptr error);

    // game_clock.cpp
    void CountDays();
    void CountDownToPopups();
    Routine RequestAppRating();
    Routine ShowSurveyPopup();
    Routine ShowSaveFailed();

    Ref<GamePlayer> _player;
    Ref<switchback::AidArrow> _aidArrow;
    Ref<switchback::Banners> _banners;
    Ref<switchback::Interstitials> _interstitials;
    Ref<AudioSource> _audioSource;  ///< Announces a level switch.
    Ref<AudioSource> _musicAudioSource;
    Ref<GameProfile> _profile;

    std::shared_ptr<GameProfile> _ownedProfile;
    /// What the error popup describes; null when no save could even be unpacked.
    std::shared_ptr<GameProfile> _reportedProfile;
    Ref<switchback::Settings> _settings;
    StateType _state = StateType::Loading;
    bool _isInitialized = false;
    bool _dontSave = false;
    double _lastestAutoSaveTime = 0.0;
    float _focusedUnscaledTime = 0.0f;
    RoutineHandle _saveFailedHandle;
    RoutineHandle _appRatingRequestHandle;
    RoutineHandle _surveyPopupHandle;
};

}  // namespace switchback
