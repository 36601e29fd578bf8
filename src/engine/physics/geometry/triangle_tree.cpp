/*
 * Wraps a Bullet triangle tree so that the triangles near a region can be visited with an ordinary
 * function.
 */
#include "engine/physics/geometry/triangle_tree.h"

#include "engine/physics/geometry/bullet_math.h"

namespace switchback {

namespace {

class TriangleRelay : public btTriangleCallback {
public:
    explicit TriangleRelay(const std::function<void(const Triangle&)>& visit) : _visit(visit) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        _visit({FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])});
    }

private:
    // Only a reference, so a relay must not outlive the call to Visit that made it.
    const std::function<void(const Triangle&)>& _visit;
};

}  // namespace

TriangleTree::TriangleTree(std::span<const Triangle> triangles) {
    for (const Triangle& triangle : triangles) {
        _mesh.addTriangle(ToBullet(triangle.a), ToBullet(triangle.b), ToBullet(triangle.c));
    }
    // The shape points to `_mesh` and builds its tree here, so the triangles have to be added
    // first.
    _shape = std::make_unique<btBvhTriangleMeshShape>(&_mesh, /*useQuantizedAabbCompression=*/false);
}

void TriangleTree::Visit(const Bounds& region, const std::function<void(const Triangle&)>& visit) const {
    TriangleRelay relay(visit);
    // Triangles are picked by their boxes, so some may miss the region.
    _shape->processAllTriangles(&relay, ToBullet(region.Min()), ToBullet(region.Max()));
}

}  // namespace switchback
