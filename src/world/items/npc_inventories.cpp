/*
 * Both inventories send items to their owner's pile; the hiker's leaves refusal to the pile, while
 * the cleaner's checks for itself first.
 */
#include "world/items/npc_inventories.h"

#include "world/hikers/hiker_ai.h"
#include "world/items/item_pile.h"
#include "world/workers/cleaner_ai.h"

namespace switchback {

HikerInventory::HikerInventory(HikerAI& owner) : UnsavedInventory(owner) {}

bool HikerInventory::CanCollect(const ItemData& data) const {
    return !Owner().Pile().IsFull() && data.Type() == ItemData::ItemType::Pileable;
}

RoutineHandle HikerInventory::AddItemObject(ItemObject& itemObject, bool /*force*/) {
    return Owner().Pile().AddJumpTo(itemObject);
}

CleanerInventory::CleanerInventory(CleanerAI& owner) : UnsavedInventory(owner) {}

bool CleanerInventory::CanCollect(const ItemData& data) const {
    return !Owner().Pile().IsFull() && IsTrash(data);
}

RoutineHandle CleanerInventory::AddItemObject(ItemObject& itemObject, bool force) {
    // Forcing skips the checks for litter and for a full pile, so the item then goes to Carry
    // whatever it is.
    return force || CanCollect(*itemObject.Data()) ? Carry(itemObject, Owner().Pile()) : RoutineHandle();
}

}  // namespace switchback
