/*
 * Holds a collider's volume in world space as a capsule, a box, a hull or a triangle surface. Each
 * setter first clears the old shape, then fills corners and faces, and calls Finish, which alone
 * gives the shape its kind. Input that is empty, too large or too small therefore ends up as
 * Nothing. Faces can be visited by region, or appended as triangles.
 */
#include "engine/physics/geometry/collider_shape.h"

#include "engine/physics/geometry/triangle_tree.h"

namespace switchback {

namespace {

/// Bits 0, 1 and 2 of a corner's number say whether it lies on the positive side of x, y and z.
constexpr std::array<std::uint32_t, 36> BoxIndices = {0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4,
                                                      2, 6, 7, 2, 7, 3, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};

/// A mesh with more faces than this is searched through a tree.
constexpr std::size_t MostFacesToScan = 32;

/// Beyond this, squared distances would overflow.
constexpr float FarthestCoordinate = 1e9f;

/// The region of a face search is grown by this much, so that rounding drops no face that only touches it.
constexpr float SearchMargin = 1e-3f;

// A facet spans 30 degrees both ways: 360 / 12 around and 90 / 3 upwards.
constexpr int FacetsAround = 12;
constexpr int RingsPerCap = 3;

void AppendFacets(const Capsule& capsule, std::vector<Vector3>& corners) {
    const Quaternion upright = RotationBetween(Vectors::Up, capsule.axis.to - capsule.axis.from);
    // Rings run from the lower pole to the upper one. The equator comes twice, once for each end.
    const auto pointAt = [&](int ring, int facet) {
        const bool isUpper = ring > RingsPerCap;
        // Ring 0 is at -90 degrees, rings 3 and 4 are both at 0, and ring 7 is at 90.
        const float elevation = 90.0f * static_cast<float>(ring - RingsPerCap - (isUpper ? 1 : 0)) / RingsPerCap;
        // The remainder brings facet 12 back to exactly the yaw of facet 0, which closes the seam.
        const float yaw = 360.0f * static_cast<float>(facet % FacetsAround) / FacetsAround;
        const Vector3 outwards = upright * (FromEuler(-elevation, yaw, 0.0f) * Vectors::Forward);
        return (isUpper ? capsule.axis.to : capsule.axis.from) + outwards * capsule.radius;
    };
    const int lastBand = 2 * RingsPerCap;
    for (int ring = 0; ring <= lastBand; ++ring) {
        // Band 3 is the side between the two equators. On a sphere they coincide, and the band
        // would have no area.
        if (ring == RingsPerCap && Approximately(capsule.axis.from, capsule.axis.to)) {
            continue;
        }
        for (int facet = 0; facet < FacetsAround; ++facet) {
            const Vector3 low = pointAt(ring, facet);
            const Vector3 nextHigh = pointAt(ring + 1, facet + 1);
            // At either pole a ring shrinks to a point, so the first and last bands get one
            // triangle per facet instead of two. A full capsule has 144 triangles, a sphere 120.
            if (ring > 0) {
                corners.insert(corners.end(), {low, pointAt(ring, facet + 1), nextHigh});
            }
            if (ring < lastBand) {
                corners.insert(corners.end(), {low, nextHigh, pointAt(ring + 1, facet)});
            }
        }
    }
}

}  // namespace

void ColliderShape::SetNothing(Vector3 position) {
    _kind = Kind::Nothing;
    _extent = {position, Vectors::Zero};
    _corners.clear();
    _faces.clear();
    _faceSpans.clear();
    // Lets go of this shape's share only; whoever else holds the tree keeps it.
    _tree.reset();
}

void ColliderShape::SetRound(const Capsule& capsule) {
    SetNothing(capsule.axis.from);
    _round = capsule;
    // The ends of the axis stand in as corners, and Finish grows their extent by the radius. Ends
    // at heights 0.5 and 1.5 with radius 0.5 reach from 0 to 2.
    _corners = {capsule.axis.from, capsule.axis.to};
    Finish(Kind::Round, capsule.radius);
}

void ColliderShape::SetBox(const OrientedBox& box) {
    SetNothing(box.center);
    _box = box;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 side(corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f);
        _corners.push_back(box.center + box.rotation * (side * box.halfSize));
    }
    // A rotation cannot mirror the box, so the winding of BoxIndices holds as long as no half size
    // is negative.
    BuildFaces(BoxIndices, false);
    Finish(Kind::Box, 0.0f);
}

void ColliderShape::SetHull(std::span<const Vector3> vertices, std::span<const std::uint32_t> indices,
                            const Matrix4& toWorld) {
    SetMesh(Kind::Hull, vertices, indices, toWorld);
}

void ColliderShape::SetSurface(std::span<const Vector3> vertices, std::span<const std::uint32_t> indices,
                               const Matrix4& toWorld) {
    SetMesh(Kind::Surface, vertices, indices, toWorld);
}

const std::shared_ptr<TriangleTree>& ColliderShape::AsSurface() const {
    // Built on the first request and kept until the shape is set again.
    if (!_tree) {
        _tree = std::make_shared<TriangleTree>(_faces);
    }
    return _tree;
}

void ColliderShape::AppendTriangles(std::vector<Vector3>& corners) const {
    if (_kind == Kind::Round) {
        AppendFacets(_round, corners);
    }
    // A round shape has no faces, so this adds nothing to its facets.
    for (const Triangle& face : _faces) {
        corners.insert(corners.end(), {face.a, face.b, face.c});
    }
}

void ColliderShape::SetMesh(Kind kind, std::span<const Vector3> vertices, std::span<const std::uint32_t> indices,
                            const Matrix4& toWorld) {
    SetNothing(TranslationOf(toWorld));
    for (const Vector3& vertex : vertices) {
        _corners.push_back(MultiplyPoint(toWorld, vertex));
    }
    // The sign of the determinant of the three axis columns: a scale of (-1, 1, 1) gives -1, which
    // is mirrored.
    const bool mirrored = Dot(Cross(Vector3(toWorld[0]), Vector3(toWorld[1])), Vector3(toWorld[2])) < 0.0f;
    BuildFaces(indices, mirrored);
    // A hull needs only corners, a surface at least one face. This also keeps Finish from reading
    // the front of an empty list.
    if (kind == Kind::Hull ? !_corners.empty() : !_faces.empty()) {
        Finish(kind, 0.0f);
    }
}

void ColliderShape::BuildFaces(std::span<const std::uint32_t> indices, bool mirrored) {
    // Up to two indices left over at the end are ignored, and an empty list gives no faces.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // A triangle that names a missing corner is left out, and the rest are kept.
        if (std::max({indices[i], indices[i + 1], indices[i + 2]}) >= _corners.size()) {
            continue;
        }
        Triangle face{_corners[indices[i]], _corners[indices[i + 1]], _corners[indices[i + 2]]};
        if (mirrored) {
            std::swap(face.b, face.c);
        }
        if (face.HasArea()) {
            _faces.push_back(face);
            // One span for each face, in the same order, as VisitFacesIn uses one index for both
            // lists.
            _faceSpans.push_back({Min(face.a, Min(face.b, face.c)), Max(face.a, Max(face.b, face.c))});
        }
    }
}

void ColliderShape::Finish(Kind kind, float rounding) {
    Vector3 lowest = _corners.front();
    Vector3 highest = lowest;
    bool isSound = rounding < FarthestCoordinate;
    for (const Vector3& corner : _corners) {
        lowest = glm::min(lowest, corner);
        highest = glm::max(highest, corner);
        // The comparison is false for NaN, so such a corner also makes the shape unsound.
        isSound = isSound && Length(corner) < FarthestCoordinate;
    }
    const Bounds extent = Bounds::FromMinMax(lowest - rounding, highest + rounding);
    if (isSound && Length(extent.size) > NegligibleLength) {
        _kind = kind;
        _extent = extent;
    } else {
        // _extent still holds the position given to SetNothing by the setter, so the unusable
        // extent is not needed. The faces built so far go too.
        SetNothing(_extent.center);
    }
}

void ColliderShape::VisitFacesIn(const Bounds& region, const std::function<void(const Triangle&)>& visit) const {
    // The size spans both sides, so twice the margin grows each side by one.
    const Bounds searched{region.center, region.size + 2.0f * SearchMargin};
    // Hulls and boxes are scanned whatever their number of faces; a surface uses the tree from 33
    // on.
    if (_faces.size() > MostFacesToScan && _kind == Kind::Surface) {
        AsSurface()->Visit(searched, visit);
        return;
    }
    const Vector3 low = searched.Min();
    const Vector3 high = searched.Max();
    for (std::size_t i = 0; i < _faces.size(); ++i) {
        const FaceSpan& span = _faceSpans[i];
        // Equal bounds count as an overlap. This compares boxes only, so a visited face may still
        // miss the region.
        if (span.high.y >= low.y && span.low.y <= high.y && span.high.x >= low.x && span.low.x <= high.x &&
            span.high.z >= low.z && span.low.z <= high.z) {
            visit(_faces[i]);
        }
    }
}

}  // namespace switchback
