/*
 * Builds convex hulls and tells whether two of them come near each other, with Bullet doing the
 * geometry. ConvexHullOf makes a mesh that can be kept. HullsAreWithin needs no mesh: it wraps
 * each set of points in a short-lived BorrowedPoints, which GJK asks for the furthest point in one
 * direction after another. No state outlives a call.
 */
#include "engine/physics/geometry/convex.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/geometry/bullet_math.h"

namespace switchback {

namespace {

/// Shows Bullet some points as a convex shape, without copying them.
class BorrowedPoints : public btConvexInternalShape {
public:
    explicit BorrowedPoints(std::span<const Vector3> points) : _points(points) {
        // Bullet's GJK has built-in code for its own shape types; the custom type makes it call
        // the override below. The zero margin keeps the hull from being grown.
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = 0.0f;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        const Vector3 towards = FromBullet(direction);
        return ToBullet(std::ranges::max(_points, {}, [towards](Vector3 point) { return Dot(point, towards); }));
    }

    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) {
            vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
        }
    }

    void calculateLocalInertia(btScalar /*mass*/, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "BorrowedPoints"; }

private:
    std::span<const Vector3> _points;
};

}  // namespace

TriangleMesh ConvexHullOf(std::span<const Vector3> points) {
    TriangleMesh hull;
    if (points.empty()) {
        return hull;
    }
    btConvexHullComputer computer;
    computer.compute(&points[0].x, sizeof(Vector3), static_cast<int>(points.size()), 0.0f, 0.0f);

    // The computer's own vertices are rounded to a grid.
    for (int i = 0; i < computer.vertices.size(); ++i) {
        // Taking the input point by its index gives its exact position. The order is kept, so the
        // vertex numbers in the edges fit this list.
        hull.vertices.push_back(points[computer.original_vertex_index[i]]);
    }
    for (int face = 0; face < computer.faces.size(); ++face) {
        const btConvexHullComputer::Edge& first = computer.edges[computer.faces[face]];
        const int hub = first.getSourceVertex();
        // Cuts the face into a fan around its first corner: a face 0, 1, 2, 3 gives 0 1 2 and 0 2
        // 3. The edge that returns to the hub ends it.
        for (auto* edge = first.getNextEdgeOfFace(); edge->getTargetVertex() != hub; edge = edge->getNextEdgeOfFace()) {
            for (const int corner : {hub, edge->getSourceVertex(), edge->getTargetVertex()}) {
                hull.indices.push_back(static_cast<std::uint32_t>(corner));
            }
        }
    }
    return hull;
}

bool HullsAreWithin(std::span<const Vector3> first, std::span<const Vector3> second, float reach) {
    const BorrowedPoints firstShape(first);
    const BorrowedPoints secondShape(second);
    const btTransform& identity = btTransform::getIdentity();
    btGjkEpaSolver2::sResults result;
    if (btGjkEpaSolver2::Distance(&firstShape, identity, &secondShape, identity, ToBullet(first[0] - second[0]),
                                  result)) {
        return result.distance <= reach;
    }
    // Distance is false both for an overlap and for a search that failed; only the overlap counts
    // as near.
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
}

}  // namespace switchback
