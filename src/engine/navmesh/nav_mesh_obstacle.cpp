/*
 * Turns an object's shape and transform into an upright cutout and keeps it registered with the
 * shared `NavMeshSet`. A transform change merely queues the obstacle; `FollowTransform` later
 * compares the present outline with the carved one, and `Reshape` swaps the cutout when they
 * differ enough. Setters skip that comparison and reshape at once.
 */
#include "engine/navmesh/nav_mesh_obstacle.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/navmesh/nav_mesh_world.h"

namespace switchback {
namespace {

/// Carving rebuilds tiles, so a hole only follows once its outline has strayed this far.
constexpr float FollowDistance = 0.1f;

/// The most that a point of the outline can have moved from one cutout to the other.
float Stray(const Cutout& a, const Cutout& b) {
    // The last term bounds the effect of turning: half sizes of 3 and 4 give a length of 5, so a
    // change of 0.1 in `right` counts as 0.5.
    return Distance(a.center, b.center) + Distance(a.halfSize, b.halfSize) + std::abs(a.radius - b.radius) +
           std::abs(a.halfHeight - b.halfHeight) + Distance(a.right, b.right) * Length(a.halfSize);
}

}  // namespace

void NavMeshObstacle::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_shape", _shape);
    field("_center", _center);
    field("_radius", _radius);
    field("_height", _height);
    field("_size", _size);
}

void NavMeshObstacle::SetShape(Shape shape) {
    _shape = shape;
    Reshape();
}

void NavMeshObstacle::SetCenter(const Vector3& center) {
    _center = center;
    Reshape();
}

void NavMeshObstacle::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

void NavMeshObstacle::SetHeight(float height) {
    _height = height;
    Reshape();
}

void NavMeshObstacle::OnEnable() {
    GetTransform().AddWatcher(*this);
    Reshape();
}

void NavMeshObstacle::OnDisable() {
    GetTransform().RemoveWatcher(*this);
    Reshape();
}

void NavMeshObstacle::OnTransformMoved() {
    PerEngine<NavMeshWorld>()._movedObstacles.emplace_back(this);
}

void NavMeshObstacle::FollowTransform() {
    // Measured against the hole as carved, not the last position, so slow drift adds up. An
    // obstacle queued twice finds no stray the second time.
    if (IsActiveAndEnabled() && Stray(_carved, CurrentCutout()) > FollowDistance) {
        Reshape();
    }
}

void NavMeshObstacle::Reshape() {
    NavMeshSet& meshes = PerEngine<NavMeshWorld>()._meshes;
    // The old hole goes before the check below, so a disabled obstacle leaves none. Number 0 is
    // not given out and removes nothing.
    meshes.RemoveCutout(std::exchange(_cutoutNumber, 0));
    if (!IsActiveAndEnabled()) {
        return;
    }
    _carved = CurrentCutout();
    // Things are hidden by scaling them to nothing; those leave no hole.
    if (_carved.radius > 0.0f || _carved.halfSize != Vector2()) {
        _cutoutNumber = meshes.AddCutout(_carved);
    }
}

Cutout NavMeshObstacle::CurrentCutout() const {
    const Transform& transform = GetTransform();
    const Vector3 scale = Abs(transform.WorldScale());
    Cutout cutout{.center = transform.PointToWorld(_center)};
    if (_shape == Shape::Capsule) {
        // The outline stays round, so the larger horizontal scale counts: a radius of 0.5 scaled
        // by 1 and 3 becomes 1.5.
        cutout.radius = _radius * std::max(scale.x, scale.z);
        cutout.halfHeight = _height * scale.y / 2;
    } else {
        const Vector3 right = FromYaw(transform.EulerAngles().y) * Vectors::Right;
        const Vector3 half = Abs(_size) * scale / 2.0f;
        cutout.right = {right.x, right.z};
        cutout.halfSize = {half.x, half.z};
        cutout.halfHeight = half.y;
    }
    return cutout;
}

}  // namespace switchback
