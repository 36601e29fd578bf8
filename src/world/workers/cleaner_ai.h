#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "world/items/inventory.h"
#include "world/items/item_object.h"
#include "world/workers/worker_ai.h"

namespace switchback {

class CleanerInventory;
class TrashBinInteractable;

/// Picks up litter, empties it into bins, and carries the bags of full bins to the recycle point. With nothing to do it
/// waits at the position of its parent.
class CleanerAI : public WorkerAI, public IInventoryProvider {
public:
    enum class StateType {
        None = 0,
        Idle = 1,
        CollectTrash = 2,
        ThrowTrashInBin = 3,
        CollectTrashBag = 4,
        RecycleTrash = 5
    };

    CleanerAI();
    ~CleanerAI() override;

    StateType State() const { return _state; }
    /// Litter that it was fetching goes back on the level's list.
    void SetState(StateType state);

    /// Set by the bin that hands it a bag, cleared by the recycle point.
    bool HasTrashBag() const { return _hasTrashBag; }
    void SetHasTrashBag(bool hasTrashBag) { _hasTrashBag = hasTrashBag; }

    IInventory& Inventory() override;
    Ref<Transform> CollectTransform() const override;
    bool CanCollectPickableItem() const override { return true; }

protected:
    void OnCreate() override;
    void SetOnDuty(bool isOnDuty) override { SetState(isOnDuty ? StateType::Idle : StateType::None); }

private:
    Routine RoutineOf(StateType state);
    Routine Idle();
    Routine CollectTrash();
    Routine ThrowTrashInBin();
    Routine CollectTrashBag();
    Routine RecycleTrash();

    StateType ChooseWork();
    bool HasHopeFor(const TrashBinInteractable& bin);
    bool TakeClosestTrash();
    void ReleaseTargetTrash();
    Routine FetchTargetTrash();
    Routine Visit(Ref<Component> station, std::function<bool()> isDone);
    void OnItemPicked(ItemObject& item, IInventoryProvider& collector);

    std::unique_ptr<CleanerInventory> _inventory;
    StateType _state = StateType::None;
    bool _hasTrashBag = false;
    Ref<TrashBinInteractable> _targetTrashBin;
    std::optional<double> _fullBinTriedSince;  ///< Game time.
    SpawnedItem _targetTrash;                  ///< Off the level's list, so that no other cleaner goes for it.
};

}  // namespace switchback
