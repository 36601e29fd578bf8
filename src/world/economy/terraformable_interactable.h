#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/event.h"
#include "foundation/interaction/interactable.h"
#include "world/economy/unlockable.h"

namespace switchback {

class AudioClip;
class HiddenByTerraformable;
class UITerraformable;

/// A hexagonal tile, covered until the player has stood on it and paid its price.
class TerraformableInteractable : public Interactable, public IUnlockable {
public:
    /// One place in a shared list.
    template <class T>
    class ListAccessor {
    public:
        ListAccessor() = default;
        ListAccessor(std::shared_ptr<std::vector<T>> list, int index) : _list(std::move(list)), _index(index) {}

        bool IsValid() const { return _list != nullptr; }
        T Get() const { return Place(); }
        void Set(T value) const { Place() = std::move(value); }
        operator T() const { return Get(); }

    private:
        T& Place() const {
            if (!IsValid()) {
                throw InvalidOperationError("The accessor is bound to no list.");
            }
            return _list->at(_index);
        }

        std::shared_ptr<std::vector<T>> _list;
        int _index = 0;
    };

    static constexpr float SizeX = 4.3301272f;  ///< Between neighbours in a row. Odd rows are shifted by half of it.
    static constexpr float SizeZ = 3.75f;       ///< Between rows.

    /// With the tile and whether it gives a reward.
    static Event<TerraformableInteractable&, bool>& TileUnlocked();

    /// (column, row). The column is in world units, not in tiles; saved games depend on this.
    static Vector2Int GetCoordinates(Vector3 position);
    static Vector3 GetClosestTilePos(Vector3 position);

    void Fields(FieldVisitor& field) override;

    /// Fixed at first use.
    Vector2Int Coordinates() const;
    void SnapToGrid();

    int MoneyCost() const { return _moneyCost; }
    int RequiredMoneyLeft() const { return _requiredMoneyLeft; }
    int MoneySpent() const { return MoneyCost() - RequiredMoneyLeft(); }

    bool IsUnlocked() const override { return _isUnlocked; }
    Ref<UnlockableDependant> GetUnlockableDependant() const override { return Owner().Find<UnlockableDependant>(); }
    void RefreshUnlockable() override;
    void PlayUnlock(bool instant, bool giveReward);

    void RegisterHiddenByTerraformable(Ref<HiddenByTerraformable> hidden);

    /// Binds the tile to its cell of the level's saved grid.
    void LoadProfile(std::shared_ptr<std::vector<int>> moneyLefts, int index);
    void SaveProfile();

    bool CanInteract(IInteractor& interactor) override;
    void OnBeginInteract(IInteractor& interactor) override;
    void OnEndInteract(IInteractor& interactor) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetRequiredMoneyLeft(int amount);
    Routine CoverOnceWalkable();
    Routine Pay();
    void Receive(int step);
    void Complete();
    void RemoveCover();

    Ref<SceneObject> _tileMesh;  ///< The cover; its pieces carry the reveal animations.
    int _moneyCost = 0;
    std::vector<std::shared_ptr<AudioClip>> _spendingSounds;
    std::vector<std::shared_ptr<AudioClip>> _unlockTileSounds;

    int _requiredMoneyLeft = 0;
    bool _isUnlocked = false;
    Ref<UITerraformable> _uiTerraformable;
    std::vector<Ref<HiddenByTerraformable>> _hiddenByTerraformables;
    mutable std::optional<Vector2Int> _coordinateCache;
    RoutineHandle _spendToolRoutineHandle;
    ListAccessor<int> _moneyLeftAccessor;
};

}  // namespace switchback
