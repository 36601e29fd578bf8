#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>

#include "engine/math/matrix.h"
#include "engine/physics/geometry/primitives.h"

namespace switchback {

class TriangleTree;

/// The volume of a collider in world space, with its scale already applied.
class ColliderShape {
public:
    enum class Kind {
        Nothing,  ///< Shrunk to a point, or not finite. It touches nothing.
        Round,    ///< A capsule or a sphere.
        Box,
        Hull,     ///< A convex mesh.
        Surface,  ///< Any mesh. It has no inside.
    };

    void SetNothing(Vector3 position);
    void SetRound(const Capsule& capsule);
    void SetBox(const OrientedBox& box);
    void SetHull(std::span<const Vector3> vertices, std::span<const std::uint32_t> indices, const Matrix4& toWorld);
    void SetSurface(std::span<const Vector3> vertices, std::span<const std::uint32_t> indices, const Matrix4& toWorld);

    Kind GetKind() const { return _kind; }
    bool IsConvex() const { return _kind != Kind::Nothing && _kind != Kind::Surface; }
    const Bounds& Extent() const { return _extent; }

    // Each is meaningful for its own kind only.
    const Capsule& AsRound() const { return _round; }
    const OrientedBox& AsBox() const { return _box; }
    const std::shared_ptr<TriangleTree>& AsSurface() const;

    /// A convex shape is the hull of these points, grown by `Rounding()`.
    std::span<const Vector3> Corners() const { return _corners; }
    float Rounding() const { return _kind == Kind::Round ? _round.radius : 0.0f; }

    /// The faces, all with an area and facing outwards. A round shape has none.
    std::span<const Triangle> Faces() const { return _faces; }

    /// Visits at least the faces that reach into the region.
    template <class Visit>
    void VisitFaces(const Bounds& region, const Visit& visit) const {
        VisitFacesIn(region, std::cref(visit));
    }

    /// Appends three corners for each face; a round shape is cut into facets.
    void AppendTriangles(std::vector<Vector3>& corners) const;

private:
    struct FaceSpan {
        Vector3 low;
        Vector3 high;
    };

    void SetMesh(Kind kind, std::span<const Vector3> vertices, std::span<const std::uint32_t> indices,
                 const Matrix4& toWorld);
    void BuildFaces(std::span<const std::uint32_t> indices, bool mirrored);
    void Finish(Kind kind, float rounding);
    void VisitFacesIn(const Bounds& region, const std::function<void(const Triangle&)>& visit) const;

    Kind _kind = Kind::Nothing;
    Bounds _extent;
    Capsule _round;
    OrientedBox _box;
    std::vector<Vector3> _corners;
    std::vector<Triangle> _faces;
    std::vector<FaceSpan> _faceSpans;             ///< One for each face.
    mutable std::shared_ptr<TriangleTree> _tree;  ///< Built on first use.
};

}  // namespace switchback
