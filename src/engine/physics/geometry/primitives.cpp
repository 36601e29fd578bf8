#include "engine/physics/geometry/primitives.h"

namespace switchback {

namespace {

/// Squared length below which a segment counts as a point.
constexpr float PointLengthSquared = 1e-12f;

/// Triangles are tested this much larger, as a share of their size, so that nothing slips through a shared edge.
constexpr float EdgeAllowance = 1e-5f;

/// Where along the segment the point nearest to `point` lies, in 0..1.
float NearestShare(const LineSegment& segment, Vector3 point) {
    const Vector3 along = segment.to - segment.from;
    const float lengthSquared = LengthSquared(along);
    return lengthSquared > PointLengthSquared ? Clamp01(Dot(point - segment.from, along) / lengthSquared) : 0.0f;
}

Vector3 NearestOn(const LineSegment& segment, Vector3 point) {
    return LerpUnclamped(segment.from, segment.to, NearestShare(segment, point));
}

/// Whether the point lies straight in front of or behind the triangle.
bool Covers(const Triangle& triangle, Vector3 point) {
    const Vector3 normal = triangle.AreaNormal();
    const float least = -EdgeAllowance * LengthSquared(normal);
    const auto isWithin = [&](Vector3 from, Vector3 to) {
        return Dot(Cross(to - from, point - from), normal) >= least;
    };
    return isWithin(triangle.a, triangle.b) && isWithin(triangle.b, triangle.c) && isWithin(triangle.c, triangle.a);
}

}  // namespace

Bounds Capsule::Extent() const {
    return Bounds::FromMinMax(Min(axis.from, axis.to) - radius, Max(axis.from, axis.to) + radius);
}

Bounds Capsule::SweptExtent(Vector3 displacement) const {
    Bounds extent = Extent();
    extent.Encapsulate(Moved(displacement).Extent());
    return extent;
}

NearestPoints Nearest(const LineSegment& first, const LineSegment& second) {
    const Vector3 alongFirst = first.to - first.from;
    const Vector3 alongSecond = second.to - second.from;
    const Vector3 across = Cross(alongFirst, alongSecond);

    // Start where the two lines pass nearest (anywhere, if they are parallel), then let each segment's ends have a say.
    float share = 0.0f;
    if (LengthSquared(across) > PointLengthSquared) {
        share = Clamp01(Dot(Cross(second.from - first.from, alongSecond), across) / LengthSquared(across));
    }
    const Vector3 onSecond = NearestOn(second, first.from + alongFirst * share);
    return {NearestOn(first, onSecond), onSecond};
}

NearestPoints Nearest(const LineSegment& segment, const Triangle& triangle) {
    const Vector3 normal = triangle.Normal();
    const float fromHeight = Dot(segment.from - triangle.a, normal);
    const float toHeight = Dot(segment.to - triangle.a, normal);

    if (fromHeight * toHeight < 0.0f) {
        const Vector3 crossing = LerpUnclamped(segment.from, segment.to, fromHeight / (fromHeight - toHeight));
        if (Covers(triangle, crossing)) {
            return {crossing, crossing};
        }
    }

    std::optional<NearestPoints> best;
    const auto consider = [&best](const NearestPoints& candidate) {
        if (!best || candidate.GapSquared() < best->GapSquared()) {
            best = candidate;
        }
    };
    if (Covers(triangle, segment.from)) {
        consider({segment.from, segment.from - normal * fromHeight});
    }
    if (Covers(triangle, segment.to)) {
        consider({segment.to, segment.to - normal * toHeight});
    }
    consider(Nearest(segment, LineSegment{triangle.a, triangle.b}));
    consider(Nearest(segment, LineSegment{triangle.b, triangle.c}));
    consider(Nearest(segment, LineSegment{triangle.c, triangle.a}));
    return *best;
}

std::optional<float> RaycastFront(const Ray& ray, const Triangle& triangle) {
    const Vector3 normal = triangle.AreaNormal();
    const float approach = -Dot(normal, ray.direction);
    const float height = Dot(normal, ray.origin - triangle.a);
    if (approach <= 0.0f || height < 0.0f) {
        return std::nullopt;
    }
    const float distance = height / approach;
    return Covers(triangle, ray.PointAt(distance)) ? std::optional(distance) : std::nullopt;
}

}  // namespace switchback
