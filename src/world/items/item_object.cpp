/*
 * Runs an item's stay in the world, from the pool and back. `Spawn` copies the original kept for
 * the item's kind, sets the value and then raises the event; `PickUp` answers the trigger and
 * passes the item to the collector's inventory; `OnUnspawn` resets it for the next use.
 * Pickability and physics both decide how the body behaves, so changes to either end in
 * `RefreshPhysicsBody`. A container is told through `LeaveContainer` when its item goes.
 */
#include "world/items/item_object.h"

#include "engine/assets/fields.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "foundation/numbers/clamps.h"
#include "foundation/physics/trigger_listeners.h"
#include "foundation/pooling/pool.h"
#include "foundation/scene/companions.h"
#include "game/data/game_resources.h"
#include "world/items/inventory.h"

namespace switchback {
namespace {

// Held per engine and not per item, so one subscription hears of all items.
struct ItemEvents {
    Event<ItemObject&> spawned;
    Event<ItemObject&, IInventoryProvider&> picked;
};

}  // namespace

void ItemObject::Fields(FieldVisitor& field) {
    PoolableObject::Fields(field);
    field("_pickableTrigger", _pickableTrigger);
    field("_usePhysic", _usePhysic);
    field("_autoDisablePhysic", _autoDisablePhysic);
    field("_isPickableOnSpawn", _isPickableOnSpawn);
    field("_data", _data);
}

Ref<ItemObject> ItemObject::Spawn(ItemData& itemData, Vector3 position, Quaternion rotation,
                                  const Ref<Transform>& parent, int value) {
    const Ref<ItemObject> item = Pool::Instance().Spawn(OriginalOf(itemData), position, rotation, parent, true);
    item->_value = RangeMin(value, 1);
    // Raised last, so that listeners can already read the value.
    Spawned().Raise(*item);
    return item;
}

Ref<ItemObject> ItemObject::Spawn(ItemData& itemData, Vector3 position, Quaternion rotation, int value) {
    return Spawn(itemData, position, rotation, nullptr, value);
}

void ItemObject::Preload(ItemData& itemData, int count, int maxCumulation) {
    Pool::Instance().Preload(OriginalOf(itemData), count, true, maxCumulation);
}

Event<ItemObject&>& ItemObject::Spawned() {
    return PerEngine<ItemEvents>().spawned;
}

Event<ItemObject&, IInventoryProvider&>& ItemObject::Picked() {
    return PerEngine<ItemEvents>().picked;
}

bool ItemObject::IsPickable() const {
    // The trigger object's active flag is the state itself; there is no second flag to keep in
    // step.
    return _pickableTrigger->Owner().IsActiveSelf();
}

void ItemObject::SetIsPickable(bool isPickable) {
    _pickableTrigger->Owner().SetActive(isPickable);
    RefreshPhysicsBody();
}

void ItemObject::SetUsePhysic(bool usePhysic) {
    // Before `OnCreate` has finished, even an unchanged value goes through.
    if (usePhysic != _usePhysic || !_isInitialized) {
        _usePhysic = usePhysic;
        RefreshPhysicsBody();
        RestartSettling();
    }
}

void ItemObject::LeaveContainer() {
    // The link is cleared before the container is told. If the container's answer leads back here,
    // it finds none and is not told twice.
    if (const Ref<IItemObjectContainer> container = std::exchange(_container, nullptr)) {
        container->NotifyItemObjectRemoved(*this);
    }
}

RoutineHandle ItemObject::JumpTo(const Ref<Transform>& endTarget, Vector3 endLocalOffset,
                                 std::optional<Quaternion> endLocalRotation, float jumpHeight,
                                 const Ref<SceneObject>& routineOwner) {
    // Two jumps at once would both move the same transform.
    StopJump();
    _jump = AnimationUtils::JumpTo(GetTransform(), endTarget, endLocalOffset, endLocalRotation, std::nullopt,
                                   jumpHeight, AnimationUtils::DefaultDuration, routineOwner);
    return _jump;
}

void ItemObject::OnCreate() {
    PoolableObject::OnCreate();
    _physicsBody = Owner().FindInChildren<RigidBody>();
    // A copy of a source shell brings the listener along, but not its subscription.
    GetOrAdd<BindableTriggerListener>()
        .Get(_pickableTrigger->Owner())
        ->OnEnterEvent.Subscribe(this, &ItemObject::PickUp);
    RefreshPhysicsBody();
    _isInitialized = true;
}

void ItemObject::OnEnable() {
    // An item in a container keeps the pickability it has; the spawn setting is for loose ones.
    if (!_container) {
        SetIsPickable(_isPickableOnSpawn);
    }
    RestartSettling();
}

// An item that goes out together with its container stays in it: hiding a stack, or destroying its level, must not
// empty the stack's record.

void ItemObject::OnDisable() {
    const Ref<Transform> parent = GetTransform().Parent();
    // An inactive parent means that the item was hidden along with it. If the parent is still
    // active, or there is none, the item itself was switched off and must leave.
    if (!parent || parent->Owner().IsActiveInHierarchy()) {
        LeaveContainer();
    }
}

void ItemObject::OnDestroy() {
    PoolableObject::OnDestroy();
    const Ref<Transform> parent = GetTransform().Parent();
    if (!parent || !parent->Owner().IsDying()) {
        LeaveContainer();
    }
}

void ItemObject::OnUnspawn() {
    LeaveContainer();
    PoolableObject::OnUnspawn();
    // The pool may hand it out again within this frame, before its routines would notice that it was inactive.
    ++_unspawnCount;
    StopJump();
    Routines::KillAll(Owner());

    SetIsPickable(false);
    SetUsePhysic(false);
    // The next user gets neutral rotation and scale; the local position stays as it is.
    GetTransform().SetLocalPose(GetTransform().LocalPosition(), IdentityRotation, Vectors::One);
}

void ItemObject::BeforeUnspawnAll() {
    if (_container) {
        _container->NotifyLevelLeft();
    }
}

Ref<ItemObject> ItemObject::OriginalOf(ItemData& itemData) {
    const auto original = GetOrCreateOriginal(itemData).As<ItemObject>();
    // Set on the original before the pool copies it, so that the copies know their kind.
    original->_data = itemData;
    return original;
}

void ItemObject::RefreshPhysicsBody() {
    if (_physicsBody) {
        _physicsBody->SetIsKinematic(!_usePhysic);
        // An item at rest is kinematic but must still detect collisions while it is pickable, or
        // nobody could walk into its trigger. With both off, the body detects nothing.
        _physicsBody->SetDetectCollisions(_usePhysic || IsPickable());
    }
}

// A routine and not a frame step, so that the thousands of items that lie about cost nothing.
void ItemObject::RestartSettling() {
    // The old routine goes first, so that at most one watches the body and the time at rest starts
    // anew.
    _settleHandle.Kill();
    _firstTimeInert.reset();
    if (_usePhysic && _autoDisablePhysic && _physicsBody) {
        _settleHandle = StartRoutine(Settle());
    }
}

Routine ItemObject::Settle() {
    do {
        co_await NextFrame();
        // The limit is on squares: a speed of 0.3 gives 0.09 and counts as rest, 0.4 gives 0.16
        // and does not. Moving and turning must both be under it, and a single frame over it
        // starts the wait again.
        if (LengthSquared(_physicsBody->Velocity()) < RestingSpeedSquared &&
            LengthSquared(_physicsBody->AngularVelocity()) < RestingSpeedSquared) {
            _firstTimeInert = _firstTimeInert.value_or(Time::Now());
        } else {
            _firstTimeInert.reset();
        }
    } while (!_firstTimeInert || Time::Now() - *_firstTimeInert < AutoDisablePhysicInertDuration - TimeTolerance);
    // Must stay the last step: it leads to `RestartSettling`, which kills the handle of this very
    // routine.
    SetUsePhysic(false);
}

void ItemObject::PickUp(Collider& other) {
    const auto provider = other.Owner().Find<IInventoryProvider>();
    // All refusals come before the first change, so a refused item lies there as before and can be
    // tried again.
    if (!provider || !provider->CanCollectPickableItem() || !provider->Inventory().WouldTake(*this)) {
        return;
    }
    SetIsPickable(false);
    SetUsePhysic(false);
    // Done before the event, so listeners see an item that is in no container and no longer
    // pickable.
    LeaveContainer();
    Picked().Raise(*this, *provider);
    provider->Inventory().AddItemObject(*this, false);
}

Ref<ItemObject> SpawnItem(ItemData& itemData, Vector3 position, int value, const Ref<Transform>& parent,
                          Quaternion rotation) {
    return GameResources::Instance().ItemObject()->Spawn(itemData, position, rotation, parent, value);
}

Routine UnspawnAfter(RoutineHandle jump, SpawnedItem item) {
    co_await jump;
    // The item may have been returned during the jump and handed out again; `SpawnedItem` then
    // tests false, and its new user keeps it.
    if (item) {
        item->Unspawn();
    }
}

}  // namespace switchback
