/*
 * Replaces one level with another and brings the player into the new one. Load destroys the
 * current level and starts a routine that creates the next; OnCreate makes it current, and
 * LoadProfile starts Enter, which places the player, waits until the level is ready and lifts the
 * cover from the screen. The current level, the loaded flag and the events are shared state,
 * reached through Statics. The old level must have cleared the current one before the new one is
 * created, or the new one takes itself for a surplus and goes away.
 */
#include "game/levels/game_level.h"

#include "engine/assets/downloads.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/tweens/tween.h"
#include "game/game.h"
#include "game/profile/game_profile.h"
#include "game/settings.h"
#include "navigation/navigators/navigator.h"
#include "navigation/service/navigation.h"
#include "presentation/camera/target_camera.h"
#include "services/analytics/crash_report_utils.h"
#include "services/remote_config/remote_config.h"
#include "ui/hud/ui_hud.h"
#include "ui/popups/ui_message_popup.h"
#include "ui/root/game_ui.h"
#include "ui/root/localization_utils.h"
#include "world/characters/game_character_movement.h"

namespace switchback {
namespace {

constexpr float SecondsToSettle = 0.5f;
constexpr float SecondsBeforeFadeIn = 0.25f;
constexpr float ScreenFadeSeconds = 0.3f;
constexpr float MusicFadeInSeconds = 5.0f;

struct LevelStatics {
    Ref<GameLevel> current;
    // False from the creation of a level until Enter is nearly done, so a level can be current
    // without being loaded.
    bool isLoaded = false;
    EventHandler<GameLevel> loading;
    EventHandler<GameLevel> loaded;
    EventHandler<GameLevel> unloading;
    EventHandler<GameLevel> unloaded;
    EventHandler<GameLevel, float> dataFastForwarded;
    EventHandler<GameLevel, Ref<ItemData>, int> idleItem;
};

LevelStatics& Statics() {
    return PerEngine<LevelStatics>();
}

std::optional<std::string> FindDownloadError(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const DownloadError& error) {
        return error.what();
    } catch (const std::nested_exception& wrapper) {
        // Looks inside wrapped errors, however deep: a load error around a download error yields
        // the inner message. This handler must stand before the general one, which would also
        // catch a wrapper derived from std::exception and miss its cause. An empty wrapper is
        // tested for because a null pointer must not be rethrown.
        return wrapper.nested_ptr() ? FindDownloadError(wrapper.nested_ptr()) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

float GameLevel::CrateRespawnTimer() {
    // The fallback of 86400 seconds is 24 hours.
    return RemoteConfig::ParameterFloat("crate_respawn_timer", 86400.0f).Value();
}

const Ref<GameLevel>& GameLevel::Current() {
    return Statics().current;
}

bool GameLevel::IsLoaded() {
    return Statics().isLoaded;
}

EventHandler<GameLevel>& GameLevel::Loading() {
    return Statics().loading;
}

EventHandler<GameLevel>& GameLevel::Loaded() {
    return Statics().loaded;
}

EventHandler<GameLevel>& GameLevel::Unloading() {
    return Statics().unloading;
}

EventHandler<GameLevel>& GameLevel::Unloaded() {
    return Statics().unloaded;
}

EventHandler<GameLevel, float>& GameLevel::DataFastForwarded() {
    return Statics().dataFastForwarded;
}

EventHandler<GameLevel, Ref<ItemData>, int>& GameLevel::IdleItem() {
    return Statics().idleItem;
}

void GameLevel::InvokeDataFastForwarded(GameLevel& gameLevel, float elapsedSeconds) {
    DataFastForwarded().Raise(gameLevel, elapsedSeconds);
}

void GameLevel::InvokeIdleItem(GameLevel& gameLevel, const Ref<ItemData>& itemData, int count) {
    IdleItem().Raise(gameLevel, itemData, count);
}

RoutineHandle GameLevel::Load(GameLevelData& data, GameProfile& profile, GameLevelStartInfo startInfo,
                              FailureCallback onFailure) {
    if (Current()) {
        // Destroyed at once and not at some later point: OnDestroy saves the old level and clears
        // Current, which the new level's OnCreate tests.
        DestroyNow(Current()->Owner());
    }
    return Routines::Start(Instantiate(data, profile, std::move(startInfo), std::move(onFailure)));
}

Routine GameLevel::Instantiate(Ref<GameLevelData> data, Ref<GameProfile> profile, GameLevelStartInfo startInfo,
                               FailureCallback onFailure) {
    try {
        co_await data->Instantiate(startInfo.Mode, [profile, startInfo](GameLevel& level) {
            // Set before LoadProfile, because the Enter routine it starts reads the spawn override
            // from here.
            level._startInfo = startInfo;
            level.LoadProfile(*profile);
        });
    } catch (const std::exception&) {
        if (!onFailure) {
            throw;
        }
        onFailure(std::current_exception());
    }
}

Task<std::int64_t> GameLevel::GetAssetDownloadSizeAsync(std::string key) {
    const Ref<UIMessagePopup> popup = GameUI::Instance().MessagePopup();
    // Ends only with a size. Each failed pass waits until the player has closed the message, and
    // there is no limit to the tries.
    while (true) {
        co_await NextFrame();
        if (const std::optional<std::int64_t> size = DownloadSize(key)) {
            co_return *size;
        }
        LogError("Failed to get download size");
        popup->Show(LocalizationUtils::GetTranslation("UIMessagePopup.Text.InternetRequired"),
                    LocalizationUtils::GetTranslation("UIMessagePopup.Button.Retry"));
        co_await Until([popup] { return !popup->IsShown(); });
    }
}

std::optional<std::string> GameLevel::GetDownloadError(const AssetHandle& handle) {
    // Empty both when nothing failed and when the failure had another cause than a download.
    return handle.Failure() ? FindDownloadError(handle.Failure()) : std::nullopt;
}

void GameLevel::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_music", _music);
}

SpawnPoint GameLevel::SpawnTR() const {
    return {GetTransform().Position(), GetTransform().Rotation()};
}

void GameLevel::LoadProfile(GameProfile& /*profile*/) {
    // The records are not read here; overrides bind them first and call this last, so that the
    // entry finds them in place.
    StartRoutine(Enter());
}

void GameLevel::PlayMusic() {
    if (!_music || !Game::Instance().Settings()->UseMusic()) {
        return;
    }
    const Ref<AudioSource>& source = Game::Instance().MusicAudioSource();
    source->Stop();
    source->SetClip(_music);
    source->Play();
    // The fade-out begun by Game::SwitchLevel may still be running and would pull the volume down
    // against this fade-in.
    KillTweens(source);
    TweenProperty(source, &AudioSource::Volume, &AudioSource::SetVolume, 1.0f, MusicFadeInSeconds);
}

bool GameLevel::HasPath(Navigator& navigator, const Vector3& targetPos) const {
    NavMeshPath path;
    // A path that was found but stops short of the target does not count.
    return Navigation::Instance().CalculatePath(navigator, targetPos, path) &&
           path.status == NavMeshPathStatus::Complete;
}

void GameLevel::OnCreate() {
    Statics().isLoaded = false;
    if (Current()) {
        // At once, so that nothing under it is created either: its map builder would displace the current one.
        Owner().SetActive(false);
        // An instance that the asset store does not take back is destroyed in the ordinary way.
        if (!AssetStore::Get().ReleaseInstance(Owner())) {
            Destroy(Owner());
        }
        return;
    }
    try {
        BecomeCurrent();
        SetUp();
    } catch (const std::exception&) {
        // Kept besides being thrown, so that RequireSetUp can raise the same error again for a
        // later caller.
        _setUpFailure = std::current_exception();
        throw;
    }
}

void GameLevel::BecomeCurrent() {
    // The name is cleaned first, since the crash metadata and Id() are taken from it.
    Owner().SetName(WithoutCopyMarks(Name()));
    Statics().current = this;
    CrashReportUtils::SetMetadata("level_name", Name());
    CrashReportUtils::SetMetadata("level_mode", std::string(EnumName(Game::Instance().CurrentLevelMode())));
    // Has to be set before OnCreate goes on to SetUp, where TypedGameLevel casts it to its own
    // type.
    _data = GetData();
    GameUI::Instance().FadeScreen(/*isIn=*/true, 0.0f, /*showProgress=*/false);
}

void GameLevel::RequireSetUp() const {
    if (_setUpFailure) {
        std::rethrow_exception(_setUpFailure);
    }
}

void GameLevel::OnStart() {
    GameUI::Instance().HUD()->UpdateButtonsVisibility();
}

void GameLevel::OnDestroy() {
    // A surplus level that OnCreate turned away also ends here, and must neither save nor clear
    // what belongs to the current one.
    if (Current() != this) {
        return;
    }
    Unloading().Raise(*this);
    SaveProfile();
    if (!Game::IsPlaying()) {
        return;
    }
    if (Game::HasInstance()) {
        // Current still points to this level while the handlers run; it is cleared only at the
        // end.
        Unloaded().Raise(*this);
    }
    if (_data) {
        _data->TryUnloadAsset();
    }
    Statics().current = nullptr;
    Statics().isLoaded = false;
}

Routine GameLevel::Enter() {
    Loading().Raise(*this);
    const Ref<Game> game = Game::Instance();
    game->Settings()->SetChangingLevelSounds(false);

    // A spawn point given with the start info goes before the level's own, for example to arrive
    // somewhere other than the usual start.
    const SpawnPoint spawn = _startInfo.GetPlayerSpawnTROverride ? _startInfo.GetPlayerSpawnTROverride() : SpawnTR();
    game->Player()->ControlledCharacter()->GetNavigator().WarpTo(spawn.position, spawn.rotation,
                                                                 /*samplePosition=*/false);
    co_await Seconds(SecondsToSettle);
    // The level can hold the entry for as long as it needs. The camera jumps only afterwards, so
    // it goes to where its target then is.
    co_await Until([this] { return !HoldLoading(); });
    TargetCamera::Instance().WarpToTargetPosition();
    co_await Until([] { return Time::Scale() > 0.0f; });

    // Set before the event, so that handlers of Loaded already see IsLoaded return true.
    Statics().isLoaded = true;
    Loaded().Raise(*this);
    game->Settings()->SetChangingLevelSounds(true);
    // With the settling time this makes at least 0.5 + 0.25 = 0.75 seconds behind the cover before
    // the level shows.
    co_await Seconds(SecondsBeforeFadeIn);
    GameUI::Instance().FadeScreen(/*isIn=*/false, ScreenFadeSeconds, /*showProgress=*/false);
    PlayMusic();
}

}  // namespace switchback
