/*
 * Keeps a column of carried items in two lists that run in step, the objects and their kinds,
 * oldest first. `Add` appends to both. Removal of a single item goes through the item's
 * `LeaveContainer`, which calls back `NotifyItemObjectRemoved`; that erases both entries, closes
 * the gap and raises `CountChanged`. `Empty` skips this path and clears everything in one go.
 */
#include "world/items/item_pile.h"

#include "engine/assets/fields.h"
#include "game/game.h"

namespace switchback {

void ItemPile::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_positionStack", _positionStack);
}

Ref<ItemObject> ItemPile::LastItemObject() const {
    if (IsEmpty()) {
        throw ArgumentOutOfRangeError("An empty pile has no last item.");
    }
    return _itemObjects.back();
}

bool ItemPile::Contains(const ItemData& itemData) const {
    return NewestOf(itemData).IsAlive();
}

bool ItemPile::HasItemObject(const ItemObject& item) const {
    return std::find(_itemObjects.begin(), _itemObjects.end(), &item) != _itemObjects.end();
}

bool ItemPile::HasType(PileableItemData::PileableItemType pileableItemType,
                       Ref<PileableItemData>& pileableItemDataFound) const {
    const auto found = std::ranges::find_if(
        _items, [&](const Ref<PileableItemData>& kind) { return kind && kind->PileableType() == pileableItemType; });
    pileableItemDataFound = found != _items.end() ? *found : nullptr;
    return found != _items.end();
}

void ItemPile::Add(ItemObject& item) {
    if (IsFull()) {
        return;
    }
    // `SetContainer` tells nobody, so the previous container must be left first or it would go on
    // listing the item.
    item.LeaveContainer();
    item.SetContainer(this);
    item.GetTransform().SetParent(GetTransform());
    _itemObjects.emplace_back(item);
    _items.push_back(item.Data().As<PileableItemData>());
    CountChanged.Raise();
}

RoutineHandle ItemPile::AddJumpTo(ItemObject& item, float jumpHeight) {
    if (IsFull()) {
        return {};
    }
    // Taken before `Add` raises the count: with 3 items in the pile the new one lands at index 3,
    // while afterwards this would give index 4.
    const Vector3 landing = NextLocalPosition();
    Add(item);
    return item.JumpTo(GetTransform(), landing, IdentityRotation, jumpHeight);
}

int ItemPile::Remove(const ItemData& itemData) {
    const Ref<ItemObject> item = NewestOf(itemData);
    if (!item) {
        return 0;
    }
    // Read while the item is still out of the pool.
    const int value = item->Value();
    item->LeaveContainer();
    item->Unspawn();
    return value;
}

RoutineHandle ItemPile::RemoveJumpTo(const ItemData& itemData, const Ref<Transform>& targetTransform,
                                     Ref<ItemObject>& itemObject, bool unspawn) {
    itemObject = NewestOf(itemData);
    if (!itemObject) {
        return {};
    }
    // Away from the pile's transform, the item no longer moves along with the carrier during its
    // flight.
    itemObject->GetTransform().SetParent(Game::Instance().GetTransform());
    itemObject->LeaveContainer();
    const RoutineHandle jump = itemObject->JumpTo(targetTransform);
    // Not tied to the pile: the item must go back even if its carrier is gone by then.
    return unspawn ? Routines::Start(UnspawnAfter(jump, *itemObject)) : jump;
}

void ItemPile::Empty() {
    _items.clear();
    // The list is emptied before the loop and the link to the pile cut before `Unspawn`, so no
    // item calls back into a list that is being walked. Listeners hear of one change, not one for
    // each item.
    for (const Ref<ItemObject>& item : std::exchange(_itemObjects, {})) {
        if (item) {
            item->SetContainer(nullptr);
            item->Unspawn();
        }
    }
    CountChanged.Raise();
}

void ItemPile::NotifyItemObjectRemoved(ItemObject& item) {
    const auto found = std::find(_itemObjects.begin(), _itemObjects.end(), &item);
    // An item that is not listed changes nothing and raises nothing.
    if (found == _itemObjects.end()) {
        return;
    }
    const auto gap = static_cast<int>(found - _itemObjects.begin());
    _items.erase(_items.begin() + gap);
    _itemObjects.erase(found);
    CloseGap(gap);
    CountChanged.Raise();
}

Ref<ItemObject> ItemPile::NewestOf(const ItemData& itemData) const {
    // Searched from the back, hence the newest. Kinds are compared by identity: two assets of the
    // same pileable type are different kinds.
    const auto found = std::find_if(_itemObjects.rbegin(), _itemObjects.rend(),
                                    [&](const Ref<ItemObject>& item) { return item && item->Data() == &itemData; });
    return found != _itemObjects.rend() ? *found : nullptr;
}

void ItemPile::CloseGap(int gap) {
    // Runs after the erasure, so `gap` already holds the next item. When index 1 of 5 goes, the
    // former 2, 3 and 4 are moved to the places 1, 2 and 3.
    for (int index = gap; index < Count(); ++index) {
        const Ref<ItemObject>& item = _itemObjects[index];
        if (item && item->IsJumping()) {
            // An item in flight is heading for its old place, so its jump is replaced by a flat
            // one to the new place.
            item->JumpTo(GetTransform(), LocalPositionOf(index), IdentityRotation, 0.0f);
        } else if (item) {
            item->GetTransform().SetLocalPosition(LocalPositionOf(index));
        }
    }
}

}  // namespace switchback
