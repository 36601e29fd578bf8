#pragma once

#include <memory>
#include <vector>

#include "engine/routines/routine.h"

namespace switchback {

class AudioClip;
class ItemData;
class ItemObject;
class ItemPile;
class SpawnedItem;
class Transform;
template <class T>
class DataCountTable;
template <class T>
class IDataCountTable;

/// What a collector owns, and the rules by which items reach it. `force` overrides `CanCollect`.
class IInventory {
public:
    using AudioClips = std::vector<std::shared_ptr<AudioClip>>;

    virtual ~IInventory() = default;

    virtual const IDataCountTable<ItemData>& Items() const = 0;
    virtual bool CanCollect(const ItemData& data) const = 0;
    /// Whether `AddItemObject` would take this item now.
    virtual bool WouldTake(const ItemObject& item) const;

    /// Returns how many were added.
    virtual int AddItems(ItemData& itemData, int count, bool force = false) = 0;
    /// Sends the item on its way to the collector. The handle ends on arrival, and is empty when the item is refused.
    virtual RoutineHandle AddItemObject(ItemObject& itemObject, bool force = false) = 0;
    virtual RoutineHandle AddItemObject(ItemObject& itemObject, AudioClips collectingItemsAudioClips,
                                        bool force = false) = 0;

    /// Ask for no more than there is: the answer is `count` all the same.
    virtual int RemoveItems(ItemData& data, int count) = 0;
    virtual void ClearItems() = 0;
};

/// Somebody who collects items.
class IInventoryProvider {
public:
    virtual ~IInventoryProvider() = default;

    virtual IInventory& Inventory() = 0;
    /// Where collected items fly to.
    virtual Ref<Transform> CollectTransform() const = 0;
    virtual bool CanCollectItem(const ItemData& /*itemData*/) const { return true; }
    /// Whether walking through a pickable item picks it up.
    virtual bool CanCollectPickableItem() const = 0;
};

/// The usual rules: anything is welcome, jumps to the collector and is counted when it gets there.
class InventoryBase : public Object, public IInventory {
public:
    const IDataCountTable<ItemData>& Items() const final;
    bool CanCollect(const ItemData& /*data*/) const override { return true; }

    int AddItems(ItemData& itemData, int count, bool force = false) override;
    RoutineHandle AddItemObject(ItemObject& itemObject, bool force = false) override;
    RoutineHandle AddItemObject(ItemObject& itemObject, AudioClips collectingItemsAudioClips,
                                bool force = false) override;
    /// The jump and the sound, without counting.
    virtual RoutineHandle JumpToObject(ItemObject& itemObject, AudioClips collectingItemsAudioClips,
                                       bool force = false);

    int RemoveItems(ItemData& data, int count) override;
    void ClearItems() override;

protected:
    explicit InventoryBase(Ref<IInventoryProvider> provider) : _provider(std::move(provider)) {}

    virtual DataCountTable<ItemData>& ItemsInternal() const = 0;

    /// Has the item jump onto a pile. Litter also leaves the level's list.
    static RoutineHandle Carry(ItemObject& itemObject, ItemPile& pile);

private:
    struct Arrival;

    RoutineHandle StartCollecting(ItemObject& itemObject, Arrival arrival);
    static Routine Collect(Ref<InventoryBase> inventory, SpawnedItem item, Arrival arrival);

    Ref<IInventoryProvider> _provider;
};

template <class TInventoryProvider>
class Inventory : public InventoryBase {
public:
    TInventoryProvider& Owner() const { return *_owner; }

protected:
    explicit Inventory(TInventoryProvider& owner) : InventoryBase(owner), _owner(owner) {}

private:
    Ref<TInventoryProvider> _owner;
};

}  // namespace switchback
