#pragma once

#include <vector>

#include "world/items/item_object.h"
#include "world/items/position_stack.h"

namespace switchback {

/// The column of items that a character carries. An item counts from the start of its jump.
class ItemPile : public Component, public IItemObjectContainer {
public:
    void Fields(FieldVisitor& field) override;
    void CheckFields() const override { _positionStack.CheckFields(); }

    const switchback::PositionStack& PositionStack() const { return _positionStack; }
    int Count() const { return static_cast<int>(_itemObjects.size()); }
    bool IsFull() const { return Count() >= _positionStack.Capacity(); }
    bool IsEmpty() const { return _itemObjects.empty(); }
    /// The kinds of the items, oldest first.
    const std::vector<Ref<PileableItemData>>& Items() const { return _items; }
    /// The newest. Throws when the pile is empty.
    Ref<ItemObject> LastItemObject() const;
    /// Where the next item belongs, in the pile's own space.
    Vector3 NextLocalPosition() const { return LocalPositionOf(Count()); }

    bool Contains(const ItemData& itemData) const;
    bool HasItemObject(const ItemObject& item) const;
    /// Gives the kind of the oldest item of this type.
    bool HasType(PileableItemData::PileableItemType pileableItemType,
                 Ref<PileableItemData>& pileableItemDataFound) const;

    /// Takes the item where it is. A full pile leaves it alone.
    void Add(ItemObject& item);
    /// The handle ends when the item has landed; none when the pile is full.
    RoutineHandle AddJumpTo(ItemObject& item, float jumpHeight = AnimationUtils::DefaultJumpHeight);

    /// Returns the newest item of this kind to the pool, and gives its value: 0 when there is none.
    int Remove(const ItemData& itemData);
    /// Throws the newest item of this kind onto `targetTransform`, where it goes back to the pool if `unspawn` is set.
    /// When there is none, `itemObject` and the handle are empty.
    RoutineHandle RemoveJumpTo(const ItemData& itemData, const Ref<Transform>& targetTransform,
                               Ref<ItemObject>& itemObject, bool unspawn);
    /// Returns every item to the pool.
    void Empty();

    void NotifyItemObjectRemoved(ItemObject& item) override;

    /// Raised after every change.
    Event<> CountChanged;

private:
    Vector3 LocalPositionOf(int index) const { return {0.0f, _positionStack.GetLocalPosition(index).y, 0.0f}; }
    Ref<ItemObject> NewestOf(const ItemData& itemData) const;
    void CloseGap(int gap);

    switchback::PositionStack _positionStack;

    std::vector<Ref<ItemObject>> _itemObjects;  ///< Oldest first.
    std::vector<Ref<PileableItemData>> _items;  ///< The kind of each.
};

}  // namespace switchback
