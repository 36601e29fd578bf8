#pragma once

#include <optional>

#include "engine/scene/event.h"
#include "foundation/timing/animation_utils.h"
#include "world/items/item_data.h"
#include "world/items/poolable_object.h"

namespace switchback {

class IInventoryProvider;
class ItemObject;
class RigidBody;

/// A stack or a pile: it must hear when one of its items goes.
class IItemObjectContainer {
public:
    virtual ~IItemObjectContainer() = default;

    /// The item was picked up, disabled, returned to the pool or taken by another container.
    virtual void NotifyItemObjectRemoved(ItemObject& item) = 0;
    /// Its items are about to be removed because the level is being left.
    virtual void NotifyLevelLeft() {}
};

/// One coin, piece of litter, good or trash bag in the world. Spawn it from `GameResources::ItemObject()` and give it
/// back with `Unspawn`; to follow one across frames, hold a `SpawnedItem`.
class ItemObject : public PoolableObject {
public:
    /// Seconds at rest after which physics switches off.
    static constexpr float AutoDisablePhysicInertDuration = 0.1f;

    void Fields(FieldVisitor& field) override;

    /// A `value` below 1 counts as 1.
    Ref<ItemObject> Spawn(ItemData& itemData, Vector3 position, Quaternion rotation, const Ref<Transform>& parent,
                          int value);
    Ref<ItemObject> Spawn(ItemData& itemData, Vector3 position, Quaternion rotation, int value);
    void Preload(ItemData& itemData, int count, int maxCumulation);

    /// Raised for every item that `Spawn` hands out, with its kind and value set. A stack that loads spawns too.
    static Event<ItemObject&>& Spawned();
    /// Raised when somebody picks an item up, before the inventory takes it.
    static Event<ItemObject&, IInventoryProvider&>& Picked();

    const Ref<ItemData>& Data() const { return _data; }
    /// The money in a coin, 1 for goods, and for a trash bag what its litter is worth.
    int Value() const { return _value; }
    void SetValue(int value) { _value = value; }

    /// Whether walking through it picks it up.
    bool IsPickable() const;
    void SetIsPickable(bool isPickable);

    bool UsePhysic() const { return _usePhysic; }
    void SetUsePhysic(bool usePhysic);
    const Ref<RigidBody>& PhysicsBody() const { return _physicsBody; }
    bool HasPhysicsBody() const { return _physicsBody.IsAlive(); }

    const Ref<IItemObjectContainer>& Container() const { return _container; }
    /// For containers. It does not tell the previous one; `LeaveContainer` does.
    void SetContainer(Ref<IItemObjectContainer> container) { _container = std::move(container); }
    void LeaveContainer();

    /// As `AnimationUtils::JumpTo`, but the jump replaces the item's previous one and ends when it goes back to the
    /// pool.
    RoutineHandle JumpTo(const Ref<Transform>& endTarget, Vector3 endLocalOffset = {},
                         std::optional<Quaternion> endLocalRotation = {},
                         float jumpHeight = AnimationUtils::DefaultJumpHeight,
                         const Ref<SceneObject>& routineOwner = {});
    bool IsJumping() const { return _jump.IsRunning(); }
    void StopJump() { _jump.Kill(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUnspawn() override;
    void BeforeUnspawnAll() override;

private:
    friend class SpawnedItem;

    static constexpr float RestingSpeedSquared = 0.1f;
    /// Frame times may add up to a hair under the round figure.
    static constexpr float TimeTolerance = 1e-5f;

    Ref<ItemObject> OriginalOf(ItemData& itemData);
    void RefreshPhysicsBody();
    void RestartSettling();
    Routine Settle();
    void PickUp(Collider& other);

    Ref<Collider> _pickableTrigger;  ///< On an object of its own, which is active exactly while the item is pickable.
    bool _usePhysic = false;
    bool _autoDisablePhysic = true;
    bool _isPickableOnSpawn = false;
    Ref<ItemData> _data;

    bool _isInitialized = false;
    std::optional<double> _firstTimeInert;  ///< Game time; none while it moves.
    int _value = 0;
    int _unspawnCount = 0;
    Ref<RigidBody> _physicsBody;
    Ref<IItemObjectContainer> _container;
    RoutineHandle _jump;
    RoutineHandle _settleHandle;
};

/// An item during its present stay in the world. Unlike a `Ref` it tests false once the item has gone back to the pool,
/// even after the pool has handed the same object out again.
class SpawnedItem {
public:
    SpawnedItem() = default;
    SpawnedItem(ItemObject& item) : _item(item), _unspawnCount(item._unspawnCount) {}

    explicit operator bool() const { return _item && !_item->IsUnspawned() && _item->_unspawnCount == _unspawnCount; }
    ItemObject& operator*() const { return *_item; }
    ItemObject* operator->() const { return &*_item; }

private:
    Ref<ItemObject> _item;
    int _unspawnCount = 0;
};

/// Spawns from the game's one item template.
Ref<ItemObject> SpawnItem(ItemData& itemData, Vector3 position, int value = 1, const Ref<Transform>& parent = {},
                          Quaternion rotation = IdentityRotation);

/// Waits for a jump to end, however that comes about, and then returns the item to the pool.
Routine UnspawnAfter(RoutineHandle jump, SpawnedItem item);

}  // namespace switchback
