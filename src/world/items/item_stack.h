#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/identifiers/vguid_behaviour.h"
#include "world/items/item_object.h"
#include "world/items/position_stack.h"

namespace switchback {

/// A grid of item slots standing in the world. Picking an item out leaves a hole, which the items above may fall into
/// and which new items fill first. Every change goes straight into its record.
class ItemStack : public VGuidBehaviour, public IItemObjectContainer {
public:
    struct GameProfile : VGuidObject {
        void Fields(FieldVisitor& field) override;

        std::vector<std::string> ItemDataIDs;
        /// For each slot up to the highest in use: 0 for a hole, else a position in `ItemDataIDs`, counted from 1.
        std::vector<int> Values;
    };

    void Fields(FieldVisitor& field) override;
    void CheckFields() const override { _positionStack.CheckFields(); }

    /// Rebuilds the stack from a record and keeps that up to date. Slots that cannot be rebuilt are dropped.
    void LoadProfile(std::shared_ptr<GameProfile> profile);

    int Count() const { return TopIndex() + 1 - static_cast<int>(_sparceIndexes.size()); }
    bool IsEmpty() const { return Count() <= 0; }
    int SpaceLeft() const { return _positionStack.Capacity() - Count(); }
    /// Whether an item of this value would be taken now.
    virtual bool HasRoomFor(int /*value*/) const { return SpaceLeft() > 0; }
    /// One for each slot; empty where there is no item.
    const std::vector<Ref<ItemObject>>& ItemObjects() const { return Slots(); }

    // A full stack refuses, with false or an empty handle, and leaves the item alone.
    bool Add(ItemObject& item);
    /// The item counts at once. The handle ends a moment after it has landed, when it becomes pickable.
    RoutineHandle AddJumpTo(ItemObject& item);
    /// Both spawn an item of value 1.
    virtual bool Add(ItemData& itemData);
    virtual RoutineHandle AddJumpTo(const Transform& source, ItemData& itemData);

    /// As `AddJumpTo`, but an item that is refused can be picked up where it is.
    RoutineHandle AddJumpToOrDrop(ItemObject& item);

    // These take the item of the highest slot. The reference or handle is empty when there is none.
    Ref<ItemObject> Remove();
    RoutineHandle RemoveJumpTo(const Ref<Transform>& target);
    RoutineHandle RemoveJumpToAndUnspawn(const Ref<Transform>& target);
    /// Throws when the stack is empty.
    void RemoveAndUnspawn();

    void NotifyItemObjectRemoved(ItemObject& item) override;
    void NotifyLevelLeft() override;

protected:
    bool SpawnAndAdd(ItemData& itemData, int value);
    RoutineHandle SpawnAndAddJumpTo(const Transform& source, ItemData& itemData, int value);

    virtual void OnAdded(ItemObject& /*item*/) {}
    virtual void OnRemoved(ItemObject& /*item*/) {}

    void OnEnable() override;

private:
    static constexpr float PickableDelay = 0.5f;   ///< Seconds after landing.
    static constexpr float FallCheckDelay = 0.5f;  ///< Seconds after a pick.
    static constexpr float FallAcceleration = 20.0f;

    int TopIndex() const { return static_cast<int>(_profile->Values.size()) - 1; }
    std::vector<Ref<ItemObject>>& Slots() const;
    bool Holds(const SpawnedItem& item) const;

    void Unload();
    int RecordNumberOf(const ItemData& itemData);
    int TakeFreeSlot();
    void Seat(ItemObject& item, int slot);
    std::vector<Ref<ItemData>> RepairRecord();

    Routine BecomePickableAfter(RoutineHandle jump, SpawnedItem item, bool isPickable);
    void ScheduleFallCheck();
    Routine CheckFalls();
    void CloseHoles(int cell);
    Routine Fall(SpawnedItem item, int slot);

    PositionStack _positionStack;
    bool _itemsArePickable = false;
    bool _itemsCanFall = false;

    mutable std::vector<Ref<ItemObject>> _itemObjects;  ///< Sized at first use: a record may come before creation.
    std::set<int> _sparceIndexes;                       ///< The holes: empty slots up to the top index.
    RoutineHandle _checkFallRoutineHandle;
    bool _isFallCheckDue = false;  ///< Outlasts the routine when the stack is deactivated meanwhile.
    std::shared_ptr<GameProfile> _profile = std::make_shared<GameProfile>();
};

}  // namespace switchback
