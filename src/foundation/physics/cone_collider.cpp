/*
 * Builds a wedge-shaped mesh from angle, radius and height and hands it to the `MeshCollider` on
 * the same object. Each setter compares with the stored value first, because a change means a
 * whole new mesh. `BuildMesh` lays the slice flat, turns each vertex through `Oriented` and adds
 * the centre last, so `_center` itself is not turned.
 */
#include "foundation/physics/cone_collider.h"

#include "engine/assets/fields.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh.h"

namespace switchback {
namespace {

/// For two rings, the top one first, each made of a centre and then `rimCount` points.
std::vector<std::uint32_t> SliceTriangles(std::uint32_t rimCount) {
    // The distance from a vertex to the one below it. Index 0 is the top centre, 1 to `rimCount`
    // the top rim, and `ring` the bottom centre.
    const std::uint32_t ring = rimCount + 1;
    std::vector<std::uint32_t> indices;
    const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    };
    for (std::uint32_t rim = 2; rim <= rimCount; ++rim) {
        add(rim, rim - 1, 0);
    }
    // Wound the opposite way to the top, so that the two lids face away from each other.
    for (std::uint32_t rim = 2; rim <= rimCount; ++rim) {
        add(ring + rim, ring, ring + rim - 1);
    }
    // The walls follow the whole outline, centre included. The remainder leads the last rim point
    // back to the centre, which closes the second of the two cut faces. Each wall is two
    // triangles, one from this loop and one from the next.
    for (std::uint32_t corner = 0; corner < ring; ++corner) {
        add(corner, (corner + 1) % ring, (corner + 1) % ring + ring);
    }
    for (std::uint32_t corner = 0; corner < ring; ++corner) {
        add(corner, (corner + 1) % ring + ring, corner + ring);
    }
    return indices;
}

}  // namespace

void ConeCollider::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_center", _center);
    field("_angle", _angle);
    field("_radius", _radius);
    field("_height", _height);
    field("_direction", _direction);
}

void ConeCollider::SetAngle(float angle) {
    // A negligible change is not stored either, so a slow drift is measured against the last built
    // angle and takes effect once it is large enough.
    if (std::fabs(angle - _angle) >= NegligibleChange) {
        _angle = angle;
        UpdateMeshCollider();
    }
}

void ConeCollider::SetRadius(float radius) {
    if (std::fabs(radius - _radius) >= NegligibleChange) {
        _radius = radius;
        UpdateMeshCollider();
    }
}

void ConeCollider::Set(float angle, float radius) {
    if (!Approximately(angle, _angle) || !Approximately(radius, _radius)) {
        _angle = angle;
        _radius = radius;
        UpdateMeshCollider();
    }
}

bool ConeCollider::IsTrigger() const {
    return Target().IsTrigger();
}

void ConeCollider::SetIsTrigger(bool isTrigger) {
    Target().SetIsTrigger(isTrigger);
}

MeshCollider& ConeCollider::Target() const {
    // Looked up on first use and kept, which is why the member is mutable. The object must carry a
    // `MeshCollider`.
    if (!_meshCollider) {
        _meshCollider = Owner().Find<MeshCollider>();
    }
    return *_meshCollider;
}

void ConeCollider::UpdateMeshCollider() {
    MeshCollider& collider = Target();
    collider.SetMesh(std::make_shared<Mesh>(BuildMesh()));
    collider.SetIsConvex(true);
    collider.SetIsTrigger(true);
}

MeshData ConeCollider::BuildMesh() const {
    // An angle of 30 gives ceil(2.4) = 3 rim points, 15 degrees apart, at -15, 0 and 15. With
    // fewer than two points the step below would divide by zero.
    const int rimCount = std::max(CeilToInt(_angle / DegreesPerSegment), 2);
    const float step = _angle / static_cast<float>(rimCount - 1);

    MeshData mesh;
    for (const float y : {_height / 2.0f, -_height / 2.0f}) {
        const Vector3 middle(0.0f, y, 0.0f);
        mesh.positions.push_back(Oriented(middle) + _center);
        for (int i = 0; i < rimCount; ++i) {
            const Vector3 outwards = FromYaw(static_cast<float>(i) * step - _angle / 2.0f) * Vectors::Forward;
            mesh.positions.push_back(Oriented(middle + outwards * _radius) + _center);
        }
    }
    mesh.indices = SliceTriangles(static_cast<std::uint32_t>(rimCount));
    mesh.ComputeNormals();
    return mesh;
}

Vector3 ConeCollider::Oriented(Vector3 vertex) const {
    // Moves the thickness from y to the chosen axis: (1, 2, 3) becomes (-2, 1, 3) for x and (1,
    // -3, 2) for z. Both are rotations, not mirrorings, so the winding of the triangles still
    // holds.
    switch (_direction) {
        case Direction::XAxis:
            return {-vertex.y, vertex.x, vertex.z};
        case Direction::ZAxis:
            return {vertex.x, -vertex.z, vertex.y};
        case Direction::YAxis:
            break;
    }
    return vertex;
}

}  // namespace switchback
