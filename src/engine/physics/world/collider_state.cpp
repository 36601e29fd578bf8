/*
 * Keeps a collider's presence in the physics world, its link to a rigid body and its shape up to
 * date. Start attaches it and Stop detaches it, and _world is null outside that span. Changes mark
 * the shape stale and tell the world and the body, but the geometry is built only when
 * CurrentShape is called.
 */
#include "engine/physics/world/collider_state.h"

#include "engine/assets/fields.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world/physics_world.h"

namespace switchback {

void ColliderState::Fields(FieldVisitor& field) {
    field("ignoredContacts", _ignoredContacts);
}

void ColliderState::Start() {
    _world = &PerEngine<PhysicsWorld>();
    _collider.GetTransform().AddWatcher(*this);
    NoteRoleChanged();
}

void ColliderState::Stop() {
    if (_world) {
        // This needs _world, so the pointer is cleared last.
        SetPresent(false);
        _collider.GetTransform().RemoveWatcher(*this);
        _world = nullptr;
    }
}

void ColliderState::NoteRoleChanged() {
    if (!_world) {
        return;
    }
    _isShapeStale = true;
    // The body comes first, since presence depends on whether the new one detects collisions.
    FindBody();
    SetPresent(_collider.TakesPart() && (!_body || _body->DetectCollisions()));
    if (_isPresent) {
        DisturbBody();
        _world->NoteChanged(*this);
    }
}

CollisionFilter ColliderState::Filter() const {
    return {LayerMask::Of(Layer()).bits, _world->Settings().LayersMetBy(Layer()).bits};
}

LayerMask ColliderState::ContactLayers() const {
    // Ignored layers are taken out here only; Filter, which serves the solid body, still has them.
    return _world->Settings().LayersMetBy(Layer()) & ~_ignoredContacts;
}

const ColliderShape& ColliderState::CurrentShape() {
    // A stopped collider hears of no changes.
    if (_isShapeStale || !_world) {
        _isShapeStale = false;
        ++_revision;
        _collider.BuildShape(_shape);
    }
    return _shape;
}

bool ColliderState::IsSimulated() const {
    return _body && _body->IsSimulated();
}

bool ColliderState::BelongsWith(const ColliderState& other) const {
    // Two colliders without a body belong together only if they share an owner.
    return &_collider.Owner() == &other._collider.Owner() || (_body && _body == other._body);
}

void ColliderState::OnTransformMoved() {
    _isShapeStale = true;
    if (_isPresent) {
        DisturbBody();
        _world->NoteChanged(*this);
    }
}

void ColliderState::FindBody() {
    const Ref<RigidBody> body = _collider.Owner().FindInParents<RigidBody>();
    if (body != _body) {
        // The old body loses this collider and must be told before the link changes.
        DisturbBody();
        _body = body;
    }
    _parentId = _collider.GetTransform().Parent().Id();
}

void ColliderState::FollowNewParent() {
    if (_collider.GetTransform().Parent().Id() != _parentId) {
        NoteRoleChanged();
    }
}

void ColliderState::DisturbBody() {
    // A trigger is no part of the body's shape, but it may have been until now.
    if (_body && (!IsTrigger() || _wasFiledAsSolid)) {
        _body->NoteOutsideChange();
    }
}

void ColliderState::SetPresent(bool isPresent) {
    // True only on going from present to absent. Whoever makes a collider present files it with
    // NoteChanged.
    if (std::exchange(_isPresent, isPresent) && !isPresent) {
        DisturbBody();
        _world->Remove(*this);
    }
}

}  // namespace switchback
