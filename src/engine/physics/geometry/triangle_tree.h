#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <functional>
#include <span>

#include "engine/physics/geometry/primitives.h"

namespace switchback {

/// Finds the triangles of a mesh that lie in a region. It is also the shape that rigid bodies meet.
class TriangleTree {
public:
    /// There must be at least one triangle.
    explicit TriangleTree(std::span<const Triangle> triangles);

    void Visit(const Bounds& region, const std::function<void(const Triangle&)>& visit) const;

    btCollisionShape& CollisionShape() { return *_shape; }

private:
    btTriangleMesh _mesh;
    std::unique_ptr<btBvhTriangleMeshShape> _shape;
};

}  // namespace switchback
