#include "world/items/npc_inventories.h"

#include "world/characters/carry_character.h"
#include "world/characters/npc_character.h"
#include "world/hikers/hiker_ai.h"
#include "world/items/item_pile.h"
#include "world/workers/cleaner_ai.h"

namespace switchback {
namespace {

template <class TMind>
ItemPile& PileOf(const TMind& mind) {
    return *mind.NPCCharacter()->GetCarryCharacter().GetItemPile();
}

}  // namespace

HikerInventory::HikerInventory(HikerAI& owner) : UnsavedInventory(owner) {}

bool HikerInventory::CanCollect(const ItemData& data) const {
    return !PileOf(Owner()).IsFull() && data.Type() == ItemData::ItemType::Pileable;
}

RoutineHandle HikerInventory::AddItemObject(ItemObject& itemObject, bool /*force*/) {
    return PileOf(Owner()).AddJumpTo(itemObject);
}

CleanerInventory::CleanerInventory(CleanerAI& owner) : UnsavedInventory(owner) {}

bool CleanerInventory::CanCollect(const ItemData& data) const {
    return !PileOf(Owner()).IsFull() && IsTrash(data);
}

RoutineHandle CleanerInventory::AddItemObject(ItemObject& itemObject, bool force) {
    return force || CanCollect(*itemObject.Data()) ? Carry(itemObject, PileOf(Owner())) : RoutineHandle();
}

}  // namespace switchback
