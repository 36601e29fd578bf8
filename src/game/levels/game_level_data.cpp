/*
 * Serves what all level data shares: it raises the loading event, looks up the translated name and
 * releases the loaded template.
 */
#include "game/levels/game_level_data.h"

#include "engine/scene/per_engine.h"
#include "ui/root/localization_utils.h"

namespace switchback {
namespace {

struct LevelDataEvents {
    EventHandler<GameLevelData> loading;
};

}  // namespace

EventHandler<GameLevelData>& GameLevelData::Loading() {
    return PerEngine<LevelDataEvents>().loading;
}

std::string GameLevelData::DisplayedName() const {
    return LocalizationUtils::GetGameDataTranslation(*this, "DisplayedName");
}

Routine GameLevelData::Instantiate(GameLevelMode /*gameLevelMode*/, LevelCallback /*onCompletedGameLevelMode*/) {
    Loading().Raise(*this);
    co_return;
}

void GameLevelData::TryUnloadAsset() {
    if (_loadedGameLevelAssetHandle.IsValid()) {
        // The exchange empties the member in the same step, so a second call finds no valid handle
        // and releases nothing.
        AssetStore::Get().Release(std::exchange(_loadedGameLevelAssetHandle, {}));
    }
}

}  // namespace switchback
