/*
 * Makes a playable level from its template. Instantiate raises the loading event through the base,
 * loads the template or reuses the handle already held, and passes an active copy to the callback.
 */
#include "game/levels/normal_level_data.h"

#include "engine/assets/fields.h"
#include "game/levels/normal_level.h"
#include "world/items/item_data.h"

namespace switchback {

void NormalLevelData::Fields(FieldVisitor& field) {
    field("_levelReference", _levelReference);
    field("_moneyData", _moneyData);
}

Routine NormalLevelData::Instantiate(GameLevelMode gameLevelMode, LevelCallback onCompletedGameLevelMode) {
    co_await GameLevelData::Instantiate(gameLevelMode, {});

    if (!_loadedGameLevelAssetHandle.IsValid()) {
        _loadedGameLevelAssetHandle = AssetStore::Get().LoadTemplate(_levelReference);
    }
    // A copy of the handle, because TryUnloadAsset can empty the member during the wait.
    const AssetHandle load = _loadedGameLevelAssetHandle;
    co_await Until([load] { return load.IsDone(); });
    if (const std::exception_ptr failure = load.Failure()) {
        // Dropping the failed handle lets the next attempt load afresh.
        TryUnloadAsset();
        std::rethrow_exception(failure);
    }

    const Ref<SceneObject> original = load.Result();
    if (!original->Find<NormalLevel>()) {
        throw ContentError("'" + _levelReference.path + "' is no NormalLevel.");
    }
    // The copy is taken from an inactive original, so it stays inactive until it is switched on
    // below.
    original->SetActive(false);
    const Ref<SceneObject> copy = MakeCopy(original);
    original->SetActive(true);

    const Ref<NormalLevel> level = copy->Find<NormalLevel>();
    copy->SetActive(true);
    // A level that found another one current has already removed itself.
    if (onCompletedGameLevelMode && level == GameLevel::Current()) {
        onCompletedGameLevelMode(*level);
    }
}

}  // namespace switchback
