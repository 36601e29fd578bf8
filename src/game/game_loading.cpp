// How Game gets from its start step into a level, and from one level to the next.

#include "engine/audio/audio_source.h"
#include "engine/scene/application.h"
#include "engine/tweens/tween.h"
#include "foundation/text/version_utils.h"
#include "game/game.h"
#include "game/levels/map_builder.h"
#include "game/profile/game_profile.h"
#include "game/profile/saved_amount.h"
#include "services/account/cloud_sync.h"
#include "services/analytics/analytics.h"
#include "ui/root/game_ui.h"
#include "world/items/item_data.h"
#include "world/items/poolable_object.h"

namespace switchback {
namespace {

constexpr float ScreenFadeSeconds = 0.3f;
constexpr float MusicFadeOutSeconds = 2.0f;

/// The first three parts: a fourth is only a build number.
std::string ReleaseOf(const std::string& version) {
    constexpr int PartCount = 3;
    int dotCount = 0;
    const auto endsRelease = [&](char character) { return character == '.' && ++dotCount == PartCount; };
    return {version.begin(), std::find_if(version.begin(), version.end(), endsRelease)};
}

}  // namespace

std::shared_ptr<GameProfile> Game::NewProfile() {
    const Ref<GameProfile>& start = GameProfile::DefaultPlayerStart();
    // A copy, so that play does not write into the shared starting profile.
    return start ? start->Copy() : std::make_shared<GameProfile>();
}

void Game::AdoptProfile(std::shared_ptr<GameProfile> profile) {
    // Owner and plain pointer change together; replacing `_ownedProfile` alone could leave
    // `_profile` pointing at a profile that is gone.
    _ownedProfile = std::move(profile);
    _profile = _ownedProfile.get();
}

void Game::LoadProfile() {
    try {
        Log("Loading Start");
        // Without a file the profile already in place is played. ReadNewestSave returns false for
        // a save that is too old to use and throws for one that cannot be read, which ends in the
        // handler below.
        if (GameProfile::FileExists() && !ReadNewestSave()) {
            StopForOldSave();
            return;
        }
        // Covers the start without a file, where nothing was read; after a read both already point
        // to the same profile.
        _reportedProfile = _ownedProfile;
        if (VersionUtils::Compare(ReleaseOf(_profile->Version.value_or("")), Application::Version()) > 0) {
            StopForNewerSave();
            return;
        }
        _profile->Version = Application::Version();
        // Days are only ever added, so a count below 0 is damage; the count starts again.
        MendSavedAmount(_profile->NumberOfDays, "NumberOfDays", Owner().Path());

        Log("Loading Player...");
        // A table finds out that its rows clash at its first use, which must not come later than this.
        _profile->Player->Items->Count();
        _player->LoadProfile(_profile->Player);

        Log("Loading GameLevel...");
        // A missing level throws here, so neither the wait for a level nor the cloud sync is
        // started for it.
        EnterSavedLevel();
        StartRoutine(WaitForLevel());
        CloudSync::Instance().Initialize(*_profile);
    } catch (const std::exception&) {
        StopForLoadError(std::current_exception());
    }
}

bool Game::ReadNewestSave() {
    try {
        // Reads into `_reportedProfile` and not into the profile in play: if this throws, the
        // error popup describes whatever was read by then, and `_profile` is unchanged.
        if (!GameProfile::LoadFile(_reportedProfile, /*migrate=*/true)) {
            return false;
        }
    } catch (const std::exception&) {
        Analytics::Instance().SaveCorrupted();
        throw;
    }
    AdoptProfile(_reportedProfile);
    return true;
}

void Game::EnterSavedLevel() {
    // A level that is already in the scene wins over the saved one, and the profile is changed to
    // match it.
    if (const Ref<GameLevel> placedLevel = GameLevel::Current()) {
        _profile->CurrentLevel = placedLevel->Data();
        placedLevel->LoadProfile(*_profile);
        MapBuilder::Current()->SetDontCombine(true);
        return;
    }
    const Ref<GameLevelData> data = _profile->CurrentLevel.Data();
    if (!data) {
        throw DataNotFoundException("The saved level '" + _profile->CurrentLevel.Id() + "' is not in this game.");
    }
    // The profile already names this level and mode, yet LoadLevel goes ahead, because its early
    // return also asks for a live current level.
    LoadLevel(data, {.Mode = _profile->CurrentLevelMode});
}

Routine Game::WaitForLevel() {
    co_await Until([] { return GameLevel::Current().IsAlive(); });
    Log("Loading Complete");
    // FastForwardData returns early until this is set and a level is current, so it comes last.
    _isInitialized = true;
    _state = StateType::Running;
    FastForwardData();
}

void Game::LoadLevel(const Ref<GameLevelData>& gameLevelData, const GameLevelStartInfo& startInfo) {
    if (!gameLevelData) {
        return;
    }
    const bool hasLevel = GameLevel::Current().IsAlive();
    // Asking for the level and mode being played does nothing, even with another spawn point; the
    // same level in another mode is loaded anew.
    if (hasLevel && _profile->CurrentLevel.Id() == gameLevelData->Id() &&
        _profile->CurrentLevelMode == startInfo.Mode) {
        return;
    }
    _profile->CurrentLevel = gameLevelData;
    _profile->CurrentLevelMode = startInfo.Mode;
    StartRoutine(hasLevel ? SwitchLevel(gameLevelData, startInfo) : LoadFirstLevel(gameLevelData, startInfo));
}

Routine Game::LoadFirstLevel(Ref<GameLevelData> data, GameLevelStartInfo startInfo) {
    // Zero seconds: there is no earlier level to fade away from, so the screen is covered at once.
    GameUI::Instance().FadeScreen(/*isIn=*/true, 0.0f, /*showProgress=*/true);
    co_await ReplaceLevel(data, startInfo);
}

Routine Game::SwitchLevel(Ref<GameLevelData> data, GameLevelStartInfo startInfo) {
    _audioSource->Play();
    // A fade-in that is still under way would outlast this one.
    KillTweens(_musicAudioSource);
    TweenProperty(_musicAudioSource, &AudioSource::Volume, &AudioSource::SetVolume, 0.0f, MusicFadeOutSeconds);
    const Tween cover = GameUI::Instance().FadeScreen(/*isIn=*/true, ScreenFadeSeconds, /*showProgress=*/true);
    // The fade may hand back no tween, and then one frame is waited instead. The operator is
    // called by name so that both branches have the same type.
    co_await (cover.IsNone() ? NextFrame() : cover.operator co_await());

    // Done behind the covered screen and while the old level still exists; ReplaceLevel destroys
    // it.
    PoolableObject::UnspawnAll();
    co_await NextFrame();
    co_await ReplaceLevel(data, startInfo);
}

Routine Game::ReplaceLevel(Ref<GameLevelData> data, GameLevelStartInfo startInfo) {
    co_await GameLevel::Load(*data, *_profile, startInfo,
                             [game = Ref(this)](const std::exception_ptr& error) { game->StopForLoadError(error); });
    co_await NextFrame();
    GameUI::Instance().FadeScreen(/*isIn=*/false, ScreenFadeSeconds, /*showProgress=*/false);
}

}  // namespace switchback
