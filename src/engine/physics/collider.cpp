/*
 * Joins a collider component to its ColliderState, which holds the current shape. Enabling and
 * disabling start and stop that state, changes are only noted in it, and the geometry queries read
 * its shape.
 */
#include "engine/physics/collider.h"

#include "engine/assets/fields.h"
#include "engine/physics/geometry/shape_queries.h"
#include "engine/physics/world/collider_state.h"

namespace switchback {

Collider::Collider() : _state(std::make_unique<ColliderState>(*this)) {}

// Defined here because the unique_ptr needs the complete ColliderState to delete it.
Collider::~Collider() = default;

void Collider::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("isTrigger", _isTrigger);
    _state->Fields(field);
}

void Collider::SetIsTrigger(bool isTrigger) {
    // Setting the value it already has notes no change.
    if (std::exchange(_isTrigger, isTrigger) != isTrigger) {
        _state->NoteRoleChanged();
    }
}

Bounds Collider::WorldBounds() const {
    return _state->CurrentShape().Extent();
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    // The qualifier picks the free function; the bare name would find this method.
    return switchback::ClosestPoint(_state->CurrentShape(), point);
}

void Collider::AppendWorldTriangles(std::vector<Vector3>& corners) const {
    _state->CurrentShape().AppendTriangles(corners);
}

void Collider::OnEnable() {
    _state->Start();
}

void Collider::OnDisable() {
    _state->Stop();
}

void Collider::Reshape() {
    _state->NoteRoleChanged();
}

}  // namespace switchback
