/*
 * Saves a sphere's centre and radius, and builds its world-space shape as a round Capsule.
 */
#include "engine/physics/sphere_collider.h"

#include "engine/assets/fields.h"
#include "engine/physics/geometry/collider_shape.h"
#include "engine/scene/transform.h"

namespace switchback {

void SphereCollider::Fields(FieldVisitor& field) {
    Collider::Fields(field);
    field("center", _center);
    field("radius", _radius);
}

void SphereCollider::BuildShape(ColliderShape& shape) const {
    const Transform& transform = GetTransform();
    // Abs keeps the radius positive under a mirroring scale: 0.5 under (1, -3, 2) gives 1.5.
    const Vector3 radii = Abs(transform.WorldScale() * _radius);
    shape.SetRound(Capsule::Sphere(transform.PointToWorld(_center), std::max({radii.x, radii.y, radii.z})));
}

}  // namespace switchback
