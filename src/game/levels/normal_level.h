#pragma once

#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "game/levels/game_level.h"
#include "game/levels/grid_layout.h"
#include "game/levels/normal_level_data.h"

namespace switchback {

class Camp;
class HikerSpawner;
class IUnlockable;
class IUpgradable;
class ItemObject;
class MoneyStack;
class Objectives;
class PileableItemData;
class RecycleTrashBinInteractable;
class RefillPointInteractable;
class SpendAreaInteractable;
class StorageInteractable;
class TerraformableInteractable;
class TrashBinInteractable;

/// The level that the game is played on. It knows its tiles, buildings and loose litter, keeps the player's
/// experience, and hands every saved object its record.
class NormalLevel : public TypedGameLevel<NormalLevel, NormalLevelData> {
public:
    /// The level's saved record, in normal_level_profile.h.
    struct GameProfile;

    struct Dimensions {
        Vector2Int coordinateMin{0, 0};
        Vector2Int coordinateMax{0, 0};
    };

    /// Also snaps the tiles onto the lattice.
    static Dimensions CalculateDimensions(std::span<const Ref<TerraformableInteractable>> mapTiles);

    void Fields(FieldVisitor& field) override;
    void CheckFields() const override;

    SpawnPoint SpawnTR() const override;
    int Tier() const override { return 1; }
    bool CanLocateItem(const Ref<ItemData>& /*itemData*/) const override { return false; }
    void TryLocateItem(const Ref<ItemData>& /*itemData*/, std::function<void()> /*onComplete*/) override {}

    void LoadProfile(switchback::GameProfile& profile) override;
    void SaveProfile() override;

    // Tiles. Columns count world units, so most cells of the grid are empty.
    Vector2Int CoordinateMin() const { return _grid.min; }
    Vector2Int CoordinateMax() const { return _grid.min + _grid.size - 1; }
    Vector2Int CoordinateSize() const { return _grid.size; }
    Ref<TerraformableInteractable> GetTile(const Vector3& position) const;
    Ref<TerraformableInteractable> GetTile(Vector2Int coordinates) const;
    Ref<TerraformableInteractable> GetTile(int coordX, int coordY) const { return GetTile(Vector2Int(coordX, coordY)); }

    /// Asks everything that is still locked whether it may open now.
    void RefreshUnlockables();
    void UnlockAll();

    /// 0 until the level has its record.
    int ExpPoints() const;
    /// Stops at the last threshold.
    void SetExpPoints(int expPoints);
    /// The points fly from `origin`, a world position, to the experience bar.
    void AddExpPoints(int value, const Vector3& origin);
    int CurrentLevel() const { return GetLevel(ExpPoints()); }
    int LevelMax() const { return static_cast<int>(_expPointsToLevelUp.size()); }
    int GetLevel(int exp) const;
    /// The thresholds at which a level begins and ends; 0 where there is none.
    std::pair<int, int> GetMinMaxExpPoints(int level) const;

    /// The summit.
    Vector3 HikeEndPos() const { return _hikeEndTransform->Position(); }
    /// Where leaving hikers go.
    Vector3 ExitPos() const;
    const std::vector<Ref<Camp>>& Camps() const { return _camps; }
    const Ref<switchback::Objectives>& Objectives() const { return _objectives; }
    const Ref<switchback::HikerSpawner>& HikerSpawner() const { return _hikerSpawner; }
    void SetHikerSpawner(Ref<switchback::HikerSpawner> spawner) { _hikerSpawner = std::move(spawner); }
    const Ref<RecycleTrashBinInteractable>& RecycleTrashBin() const { return _recycleTrashBin; }
    void SetRecycleTrashBin(Ref<RecycleTrashBinInteractable> bin) { _recycleTrashBin = std::move(bin); }
    const std::vector<Ref<TrashBinInteractable>>& TrashBinInteractables() const { return _trashBinInteractables; }

    /// The litter that lies on the ground and that nobody has been sent to fetch.
    const std::vector<Ref<ItemObject>>& Trashs() const { return _trashs; }
    void AddTrash(const Ref<ItemObject>& trashItemObject) { _trashs.push_back(trashItemObject); }
    void RemoveTrash(const Ref<ItemObject>& trashItemObject);

    // These answer with nothing when no candidate qualifies. Of equally good ones, the later in the list wins.
    Ref<ItemObject> TryGetAndRemoveClosestTrash(const Vector3& pos);
    /// Among the unlocked bins; with `full`, among those that are also full.
    Ref<TrashBinInteractable> TryGetClosestTrashBin(const Vector3& pos, bool full) const;
    /// Among those that have room and no loader on the way, however far off they are.
    Ref<RefillPointInteractable> TryGetEmptiestRefillPoint(const Vector3& pos) const;
    /// The trigger of the first storage of this item, built or not.
    std::optional<Vector3> TryGetStoragePosition(const Ref<PileableItemData>& pileableItemData) const;

    /// A walkable point just in front of an object, on the navigator's side.
    Vector3 GetInteractionPosition(const Vector3& interactablePos, Navigator& navigator) const;

protected:
    Ref<GameLevelData> GetData() const override;
    void SetUp() override;
    void OnStart() override;

private:
    void ChainMainRoad();
    void LayOutTiles();
    void LoadCamps();
    void LoadTiles();
    /// Empty where the cell has no tile.
    Ref<TerraformableInteractable> TileAt(std::size_t cell) const;
    void FitRecordToGrid();
    Routine ShowExpPointsOnArrival();
    void ShowExpPoints();

    Ref<Transform> _spawnTransform;
    std::vector<Ref<Camp>> _camps;  ///< Saved camps are matched by their place in this list.
    Ref<Transform> _hikeEndTransform;
    std::vector<int> _expPointsToLevelUp;  ///< Cumulative, ascending.
    Ref<switchback::Objectives> _objectives;
    Ref<Transform> _mainRoadTransform;  ///< Its children are the road's pieces, each unlocked after the one before.

    std::vector<Ref<TerraformableInteractable>> _tileInteractables;
    std::vector<Ref<TerraformableInteractable>> _tileInteractables2D;  ///< By `_grid`; empty without tiles.
    GridLayout _grid;
    std::vector<Ref<IUnlockable>> _unlockables;
    std::vector<Ref<IUpgradable>> _upgradables;
    std::vector<Ref<SpendAreaInteractable>> _spendAreaInteractables;
    std::vector<Ref<TrashBinInteractable>> _trashBinInteractables;
    std::vector<Ref<ItemObject>> _trashs;
    std::vector<Ref<StorageInteractable>> _storages;
    std::vector<Ref<RefillPointInteractable>> _refillPointInteractables;
    std::vector<Ref<MoneyStack>> _moneyStacks;
    Ref<switchback::HikerSpawner> _hikerSpawner;
    Ref<RecycleTrashBinInteractable> _recycleTrashBin;
    std::shared_ptr<GameProfile> _profile;
};

}  // namespace switchback
