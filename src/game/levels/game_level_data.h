#pragma once

#include <functional>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/assets/data_asset.h"
#include "foundation/scene/event_handler.h"
#include "game/data/i_data.h"

namespace switchback {

class GameLevel;

enum class GameLevelMode { Normal = 0 };

/// Describes a level and makes it from its template. The template carries the same name as this asset.
class GameLevelData : public DataAsset, public IData {
public:
    enum class GameLevelType { Undefined = 0, Normal = 1 };
    using LevelCallback = std::function<void(GameLevel&)>;

    static std::string GetIdFromName(const std::string& name) { return "LEVEL." + name; }
    /// A level is about to be made from this data.
    static EventHandler<GameLevelData>& Loading();

    std::string Id() const override { return GetIdFromName(Name()); }
    std::string DisplayedName() const;
    virtual GameLevelType Type() const = 0;
    virtual bool IsCompleted(GameLevelMode /*gameLevelMode*/) const { return false; }

    /// The base only raises `Loading`; a subclass goes on to make the level and hand it to the callback.
    virtual Routine Instantiate(GameLevelMode gameLevelMode, LevelCallback onCompletedGameLevelMode);
    /// Releases the template, if it is loaded.
    virtual void TryUnloadAsset();

    /// Valid while the template is loaded.
    const AssetHandle& LoadedGameLevelAssetHandle() const { return _loadedGameLevelAssetHandle; }

protected:
    AssetHandle _loadedGameLevelAssetHandle;
};

}  // namespace switchback
