#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/geometry/collider_shape.h"
#include "engine/physics/world/bounds_tree.h"
#include "engine/physics/world/dynamics.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

namespace switchback {

class PhysicsWorld;

/// The physics world's side of one collider. The world keeps plain pointers to the states that are present, and drops
/// every one of them when a state stops being so.
class ColliderState final : private TransformWatcher {
public:
    explicit ColliderState(Collider& collider) : _collider(collider), _id(collider.Id()) {}

    void Fields(FieldVisitor& field);

    // With the collider's enable and disable steps.
    void Start();
    void Stop();

    /// Something other than the pose changed: the size, the trigger flag, the layer or the rigid body.
    void NoteRoleChanged();

    Collider& GetCollider() const { return _collider; }
    ObjectId Id() const { return _id; }
    bool IsTrigger() const { return _collider.IsTrigger(); }
    int Layer() const { return _collider.Owner().Layer(); }
    CollisionFilter Filter() const;
    /// The layers on which it looks for trigger contacts.
    LayerMask ContactLayers() const;
    const ColliderShape& CurrentShape();

    /// Whether queries, triggers and rigid bodies can meet it.
    bool IsPresent() const { return _isPresent; }

    /// The nearest rigid body on or above the collider's object.
    const Ref<RigidBody>& Body() const { return _body; }
    bool IsSimulated() const;
    /// Colliders of one object, or of one rigid body, neither block nor trigger each other.
    bool BelongsWith(const ColliderState& other) const;

private:
    friend class PhysicsWorld;
    friend class TriggerContacts;

    void OnTransformMoved() override;
    void OnLayerChanged() override { NoteRoleChanged(); }

    void FindBody();
    void FollowNewParent();
    void DisturbBody();
    void SetPresent(bool isPresent);

    Collider& _collider;
    ObjectId _id;
    LayerMask _ignoredContacts;
    PhysicsWorld* _world = nullptr;  ///< Set between `Start` and `Stop`.
    Ref<RigidBody> _body;
    ObjectId _parentId = 0;  ///< When `_body` was looked for.
    bool _isPresent = false;

    ColliderShape _shape;
    bool _isShapeStale = true;
    std::uint64_t _revision = 0;  ///< Grows whenever the shape is built anew.

    // Kept by the world.
    BoundsTree::Leaf _leaf = nullptr;
    int _filedLayer = 0;
    Bounds _filedExtent;
    bool _wasFiledAsSolid = false;
    bool _awaitsFiling = false;

    // Kept by the trigger contacts.
    std::vector<ColliderState*> _touching;  ///< Oldest first.
    std::uint64_t _departures = 0;          ///< How often it has stopped being present.
    bool _awaitsContactSearch = false;
};

}  // namespace switchback
