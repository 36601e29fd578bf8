#pragma once

#include <string>

#include "engine/assets/content.h"
#include "world/characters/carry_character.h"
#include "world/items/item_pile.h"

namespace switchback {

/// One of the shipped kinds of item, such as "Money" or "LitterCan".
inline ItemData& ItemKind(const std::string& name) {
    return *Content::LoadData<ItemData>("data/items/" + name);
}

/// The pile of the character that this component belongs to.
inline ItemPile& PileOf(const Component& character) {
    return *character.Owner().FindInChildren<CarryCharacter>(Inactive::Include)->GetItemPile();
}

inline void Fill(ItemPile& pile, const std::string& kind, int count, int value = 1) {
    for (int i = 0; i < count; ++i) {
        pile.Add(*SpawnItem(ItemKind(kind), pile.GetTransform().PointToWorld(pile.NextLocalPosition()), value));
    }
}

inline Ref<ItemObject> DropItem(const std::string& kind, Vector3 position, int value = 1) {
    const Ref<ItemObject> item = SpawnItem(ItemKind(kind), position, value);
    item->SetIsPickable(true);
    return item;
}

}  // namespace switchback
