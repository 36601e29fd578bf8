#pragma once

#include "game/data/data_count_table.h"
#include "world/items/inventory.h"
#include "world/items/item_data.h"

namespace switchback {

class CleanerAI;
class HikerAI;

/// Puts goods onto the hiker's pile.
class HikerInventory : public Inventory<HikerAI> {
public:
    explicit HikerInventory(HikerAI& owner);

    bool CanCollect(const ItemData& data) const override;

    using Inventory::AddItemObject;
    /// Only a full pile refuses.
    RoutineHandle AddItemObject(ItemObject& itemObject, bool force = false) override;

protected:
    DataCountTable<ItemData>& ItemsInternal() const override { return _items; }

private:
    mutable DataCountTable<ItemData> _items;
};

/// Puts litter, and nothing else, onto the cleaner's pile.
class CleanerInventory : public Inventory<CleanerAI> {
public:
    explicit CleanerInventory(CleanerAI& owner);

    bool CanCollect(const ItemData& data) const override;

    using Inventory::AddItemObject;
    RoutineHandle AddItemObject(ItemObject& itemObject, bool force = false) override;

protected:
    DataCountTable<ItemData>& ItemsInternal() const override { return _items; }

private:
    mutable DataCountTable<ItemData> _items;
};

}  // namespace switchback
