/*
 * Gathers the level's objects at set-up and files its tiles in a grid, so that they can be found
 * by position or coordinates. SetUp fills the lists that the other methods, and the loading of the
 * record, walk through, so it has to run before them. Those lists include inactive objects, so
 * pieces that are switched off are still found, loaded and unlocked. Thresholds are checked here
 * because the experience methods search them without checking.
 */
#include "game/levels/normal_level.h"

#include "game/data/data_count_table.h"
#include "game/data/game_resources.h"
#include "game/game.h"
#include "game/levels/normal_level_profile.h"
#include "ui/hud/ui_currency.h"
#include "ui/hud/ui_hud.h"
#include "ui/root/game_ui.h"
#include "world/economy/terraformable_interactable.h"
#include "world/economy/unlockable.h"
#include "world/economy/upgrade_interactable.h"
#include "world/hikers/hiker_spawner.h"
#include "world/items/item_data.h"
#include "world/items/player_inventory.h"
#include "world/player/game_player.h"
#include "world/stations/recycle_trash_bin_interactable.h"
#include "world/stations/storage_interactable.h"
#include "world/stations/trash_bin_interactable.h"

namespace switchback {

void NormalLevel::Fields(FieldVisitor& field) {
    GameLevel::Fields(field);
    field("_spawnTransform", _spawnTransform);
    field("_camps", _camps);
    field("_hikeEndTransform", _hikeEndTransform);
    field("_expPointsToLevelUp", _expPointsToLevelUp);
    field("_objectives", _objectives);
    field("_mainRoadTransform", _mainRoadTransform);
}

void NormalLevel::CheckFields() const {
    // GetLevel's binary search relies on the order, and SetExpPoints reads the last entry, so
    // there must be one. Equal neighbours pass.
    if (_expPointsToLevelUp.empty() || !std::is_sorted(_expPointsToLevelUp.begin(), _expPointsToLevelUp.end())) {
        throw ContentError("_expPointsToLevelUp needs one or more thresholds, in ascending order");
    }
}

SpawnPoint NormalLevel::SpawnTR() const {
    return _spawnTransform ? SpawnPoint{_spawnTransform->Position(), _spawnTransform->Rotation()}
                           : GameLevel::SpawnTR();
}

Ref<GameLevelData> NormalLevel::GetData() const {
    return GameResources::Instance().GetData<NormalLevelData>(Id());
}

void NormalLevel::SetUp() {
    TypedGameLevel::SetUp();
    const SceneObject& root = Owner();
    _hikerSpawner = root.FindInChildren<switchback::HikerSpawner>();
    _recycleTrashBin = root.FindInChildren<RecycleTrashBinInteractable>();
    _upgradables = root.FindAllInChildren<IUpgradable>(Inactive::Include);
    _unlockables = root.FindAllInChildren<IUnlockable>(Inactive::Include);
    _spendAreaInteractables = root.FindAllInChildren<SpendAreaInteractable>(Inactive::Include);
    _trashBinInteractables = root.FindAllInChildren<TrashBinInteractable>(Inactive::Include);
    _storages = root.FindAllInChildren<StorageInteractable>(Inactive::Include);
    _refillPointInteractables = root.FindAllInChildren<RefillPointInteractable>(Inactive::Include);
    _moneyStacks = root.FindAllInChildren<MoneyStack>(Inactive::Include);
    ChainMainRoad();
    LayOutTiles();
}

void NormalLevel::OnStart() {
    GameLevel::OnStart();
    // The counter reads the level's data and the player's inventory, so it is left alone after a
    // load error.
    if (Game::Instance().State() == Game::StateType::LoadError) {
        return;
    }
    const Ref<CurrencyItemData>& money = Data()->MoneyData();
    UICurrency& counter = *GameUI::Instance().HUD()->LevelMoneyCurrency();
    counter.RefreshIcon(money->Icon());
    counter.Refresh(Game::Instance().Player()->Inventory().Items().GetDataCount(money), /*instant=*/true);
}

void NormalLevel::ChainMainRoad() {
    if (!_mainRoadTransform) {
        return;
    }
    Ref<UnlockableDependant> previous;
    for (const Ref<Transform>& child : _mainRoadTransform->Children()) {
        const Ref<UnlockableDependant> piece = child->Owner().Find<UnlockableDependant>();
        if (piece && previous) {
            // Each piece waits for the child directly before it. A child without the component
            // breaks the chain: in A, B, plain, C, B depends on A, but C is given no dependency
            // here.
            piece->SetDependency(previous);
        }
        previous = piece;
    }
}

NormalLevel::Dimensions NormalLevel::CalculateDimensions(std::span<const Ref<TerraformableInteractable>> mapTiles) {
    std::optional<Dimensions> dimensions;
    for (const Ref<TerraformableInteractable>& tile : mapTiles) {
        // Snapping comes first, so the bounds and the later cell lookups see the same coordinates.
        // Tiles at (2, 5) and (4, 1) give the minimum (2, 1) and the maximum (4, 5).
        tile->SnapToGrid();
        const Vector2Int at = tile->Coordinates();
        dimensions = dimensions
                         ? Dimensions{glm::min(dimensions->coordinateMin, at), glm::max(dimensions->coordinateMax, at)}
                         : Dimensions{at, at};
    }
    return dimensions.value_or(Dimensions());
}

void NormalLevel::LayOutTiles() {
    _tileInteractables = Owner().FindAllInChildren<TerraformableInteractable>(Inactive::Include);
    if (_tileInteractables.empty()) {
        return;
    }
    const auto [min, max] = CalculateDimensions(_tileInteractables);
    // Both ends count: from 2 to 4 is 4 - 2 + 1 = 3 cells. The arithmetic is checked because tiles
    // placed very far apart could overflow an int.
    const auto span = [](int first, int last) { return CheckedAdd(CheckedSubtract(last, first), 1); };
    const Vector2Int size(span(min.x, max.x), span(min.y, max.y));
    _tileInteractables2D.resize(static_cast<std::size_t>(CheckedMultiply(size.x, size.y)));
    _grid = {min, size};

    for (const Ref<TerraformableInteractable>& tile : _tileInteractables) {
        // The grid spans the bounds of these same tiles, so the index is always present. With
        // minimum (2, 1) and size 3 by 5, the tile at (4, 5) gets 4 * 3 + 2 = 14, the last cell.
        Ref<TerraformableInteractable>& cell = _tileInteractables2D[_grid.IndexOf(tile->Coordinates()).value()];
        if (cell) {
            const Vector2Int offset = tile->Coordinates() - min;
            LogWarning(fmt::format("Overlaping tiles at ({}, {})", offset.x, offset.y));
        } else {
            // The first tile in the list keeps the cell. A later one stays in _tileInteractables,
            // but GetTile does not return it.
            cell = tile;
        }
    }
}

Ref<TerraformableInteractable> NormalLevel::GetTile(const Vector3& position) const {
    return GetTile(TerraformableInteractable::GetCoordinates(position));
}

Ref<TerraformableInteractable> NormalLevel::GetTile(Vector2Int coordinates) const {
    const std::optional<std::size_t> cell = _grid.IndexOf(coordinates);
    // Without tiles the default grid still has one cell, at (0, 0), while the list is empty; the
    // second test keeps that cell from being read.
    return cell && !_tileInteractables2D.empty() ? _tileInteractables2D[*cell] : nullptr;
}

void NormalLevel::RefreshUnlockables() {
    for (const Ref<IUnlockable>& unlockable : _unlockables) {
        // The list is gathered once, so an entry may have gone since.
        if (unlockable && !unlockable->IsUnlocked()) {
            unlockable->RefreshUnlockable();
        }
    }
}

void NormalLevel::UnlockAll() {
    for (const Ref<TerraformableInteractable>& tile : _tileInteractables) {
        tile->PlayUnlock(/*instant=*/true, /*giveReward=*/false);
    }
    for (const Ref<SpendAreaInteractable>& spendArea : _spendAreaInteractables) {
        spendArea->DebugForceUnlock();
    }
    // Comes last, so that whatever waits for a tile or spend area finds it already open.
    RefreshUnlockables();
}

}  // namespace switchback
