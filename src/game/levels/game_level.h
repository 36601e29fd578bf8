#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/routines/task.h"
#include "game/levels/game_level_data.h"

namespace switchback {

class AudioClip;
class GameProfile;
class ItemData;
class Navigator;

struct SpawnPoint {
    Vector3 position;
    Quaternion rotation;
};

struct GameLevelStartInfo {
    GameLevelMode Mode = GameLevelMode::Normal;
    /// When set, it takes the place of the level's own spawn point.
    std::function<SpawnPoint()> GetPlayerSpawnTROverride;
};

/// The root of a playable level. One is current at a time; a second one removes itself.
class GameLevel : public Component, public IData {
public:
    using FailureCallback = std::function<void(const std::exception_ptr&)>;

    static constexpr const char* RemoteGameLevelsLabel = "remote-levels";

    /// Seconds; a remote parameter.
    static float CrateRespawnTimer();

    static const Ref<GameLevel>& Current();
    /// Whether the player has entered the current level.
    static bool IsLoaded();

    static EventHandler<GameLevel>& Loading();
    static EventHandler<GameLevel>& Loaded();
    static EventHandler<GameLevel>& Unloading();
    static EventHandler<GameLevel>& Unloaded();
    /// With the elapsed seconds.
    static EventHandler<GameLevel, float>& DataFastForwarded();
    static EventHandler<GameLevel, Ref<ItemData>, int>& IdleItem();
    static void InvokeDataFastForwarded(GameLevel& gameLevel, float elapsedSeconds);
    static void InvokeIdleItem(GameLevel& gameLevel, const Ref<ItemData>& itemData, int count);

    /// Replaces the current level. The routine ends once the new one has its records, before the player has entered
    /// it. What goes wrong on the way is passed to `onFailure`, or without one is logged.
    static RoutineHandle Load(GameLevelData& data, GameProfile& profile, GameLevelStartInfo startInfo,
                              FailureCallback onFailure = {});

    /// Bytes still to fetch. When the store cannot tell, asks the player to connect and tries again.
    static Task<std::int64_t> GetAssetDownloadSizeAsync(std::string key);
    /// Why a load failed, if it failed while downloading.
    static std::optional<std::string> GetDownloadError(const AssetHandle& handle);

    void Fields(FieldVisitor& field) override;

    std::string Id() const override { return GameLevelData::GetIdFromName(Name()); }
    const Ref<GameLevelData>& Data() const { return _data; }
    const GameLevelStartInfo& StartInfo() const { return _startInfo; }
    bool IsCompleted() const { return _isCompleted; }
    void SetIsCompleted(bool isCompleted) { _isCompleted = isCompleted; }

    virtual SpawnPoint SpawnTR() const;
    virtual int Tier() const = 0;
    /// While true, the player's entry waits.
    virtual bool HoldLoading() const { return false; }
    virtual bool CanLocateItem(const Ref<ItemData>& itemData) const = 0;
    virtual void TryLocateItem(const Ref<ItemData>& itemData, std::function<void()> onComplete) = 0;

    /// Binds the level to its records, then lets the player enter. Overrides end by calling this one.
    virtual void LoadProfile(GameProfile& profile);
    /// Writes what the records do not hold yet.
    virtual void SaveProfile() {}
    virtual void FastForwardData() {}
    virtual void PlayMusic();

    /// Whether the navigator can get all the way there.
    bool HasPath(Navigator& navigator, const Vector3& targetPos) const;

protected:
    void OnCreate() final;
    void OnStart() override;
    void OnDestroy() override;

    virtual Ref<GameLevelData> GetData() const = 0;
    /// The creation step of a level that has become current.
    virtual void SetUp() {}
    /// Throws what ended the creation step, if anything did.
    void RequireSetUp() const;

private:
    static Routine Instantiate(Ref<GameLevelData> data, Ref<GameProfile> profile, GameLevelStartInfo startInfo,
                               FailureCallback onFailure);

    void BecomeCurrent();
    Routine Enter();

    std::shared_ptr<AudioClip> _music;

    Ref<GameLevelData> _data;
    bool _isCompleted = false;
    GameLevelStartInfo _startInfo;
    std::exception_ptr _setUpFailure;
};

/// Gives a kind of level its `Current` and its `Data` without casts.
template <class TLevel, class TLevelData>
class TypedGameLevel : public GameLevel {
public:
    static Ref<TLevel> Current() { return GameLevel::Current().template As<TLevel>(); }

    const Ref<TLevelData>& Data() const { return _typedData; }

protected:
    void SetUp() override {
        _typedData = GameLevel::Data().template As<TLevelData>();
        if (GameLevel::Data() && !_typedData) {
            throw InvalidOperationError("'" + Id() + "' is no " + TypeName(typeid(TLevelData)) + ".");
        }
    }

private:
    Ref<TLevelData> _typedData;
};

}  // namespace switchback
