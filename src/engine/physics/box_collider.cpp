/*
 * Describes a box to the physics code: its fields are in object space, and BuildShape places them
 * in the world.
 */
#include "engine/physics/box_collider.h"

#include "engine/assets/fields.h"
#include "engine/physics/geometry/collider_shape.h"
#include "engine/scene/transform.h"

namespace switchback {

void BoxCollider::Fields(FieldVisitor& field) {
    Collider::Fields(field);
    field("center", _center);
    field("size", _size);
}

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    Reshape();
}

void BoxCollider::BuildShape(ColliderShape& shape) const {
    const Transform& transform = GetTransform();
    // Abs undoes negative sizes and scales: size (2, -1, 3) at scale (1, 2, 1) gives half sizes
    // (1, 1, 1.5).
    shape.SetBox({transform.PointToWorld(_center), transform.Rotation(), Abs(_size * transform.WorldScale()) * 0.5f});
}

}  // namespace switchback
