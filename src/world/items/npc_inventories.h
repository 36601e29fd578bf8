#pragma once

#include "game/data/data_count_table.h"
#include "world/items/inventory.h"
#include "world/items/item_data.h"

namespace switchback {

class CleanerAI;
class HikerAI;

/// An inventory whose counts are not saved.
template <class TInventoryProvider>
class UnsavedInventory : public Inventory<TInventoryProvider> {
protected:
    using Inventory<TInventoryProvider>::Inventory;

    DataCountTable<ItemData>& ItemsInternal() const override { return _items; }

private:
    mutable DataCountTable<ItemData> _items;
};

/// Puts goods onto the hiker's pile.
class HikerInventory : public UnsavedInventory<HikerAI> {
public:
    explicit HikerInventory(HikerAI& owner);

    bool CanCollect(const ItemData& data) const override;
    using InventoryBase::AddItemObject;
    /// Only a full pile refuses.
    RoutineHandle AddItemObject(ItemObject& itemObject, bool force = false) override;
};

/// Puts litter, and nothing else, onto the cleaner's pile.
class CleanerInventory : public UnsavedInventory<CleanerAI> {
public:
    explicit CleanerInventory(CleanerAI& owner);

    bool CanCollect(const ItemData& data) const override;
    using InventoryBase::AddItemObject;
    RoutineHandle AddItemObject(ItemObject& itemObject, bool force = false) override;
};

}  // namespace switchback
