/*
 * Describes a capsule to the physics code as a segment with a radius. Each setter stores its value
 * and calls Reshape, and BuildShape applies the object's transform.
 */
#include "engine/physics/capsule_collider.h"

#include "engine/assets/fields.h"
#include "engine/physics/geometry/collider_shape.h"
#include "engine/scene/transform.h"

namespace switchback {

void CapsuleCollider::Fields(FieldVisitor& field) {
    Collider::Fields(field);
    field("center", _center);
    field("radius", _radius);
    field("height", _height);
}

void CapsuleCollider::SetCenter(Vector3 center) {
    _center = center;
    Reshape();
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    Reshape();
}

void CapsuleCollider::BuildShape(ColliderShape& shape) const {
    const Transform& transform = GetTransform();
    const Vector3 scale = Abs(transform.WorldScale());
    const float radius = std::abs(_radius) * std::max(scale.x, scale.z);
    // The caps take one radius at each end: height 2 and radius 0.5 at scale 1 leave a half axis
    // of 0.5. At height 1 or less it is 0, a sphere.
    const Vector3 halfAxis = transform.Up() * std::max(_height * scale.y * 0.5f - radius, 0.0f);
    const Vector3 center = transform.PointToWorld(_center);
    shape.SetRound({{center - halfAxis, center + halfAxis}, radius});
}

}  // namespace switchback
