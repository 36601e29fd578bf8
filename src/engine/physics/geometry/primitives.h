#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/quaternion.h"

namespace switchback {

struct LineSegment {
    Vector3 from;
    Vector3 to;

    LineSegment Moved(Vector3 offset) const { return {from + offset, to + offset}; }
};

/// Everything within `radius` of a segment. With both ends in one place it is a sphere.
struct Capsule {
    LineSegment axis;
    float radius = 0.0f;

    static Capsule Sphere(Vector3 center, float radius) { return {{center, center}, radius}; }

    Capsule Moved(Vector3 offset) const { return {axis.Moved(offset), radius}; }
    Bounds Extent() const;

    /// The box around all that the capsule passes on its way along `displacement`.
    Bounds SweptExtent(Vector3 displacement) const;
};

struct OrientedBox {
    Vector3 center;
    Quaternion rotation;
    Vector3 halfSize;
};

struct Triangle {
    Vector3 a;
    Vector3 b;
    Vector3 c;

    /// Points out of the front, which is the side from which the corners run clockwise. Twice the area long.
    Vector3 AreaNormal() const { return Cross(b - a, c - a); }
    Vector3 Normal() const { return AreaNormal() / Length(AreaNormal()); }
    bool HasArea() const { return LengthSquared(AreaNormal()) > 1e-20f; }
};

struct TriangleMesh {
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;  ///< Three to a triangle.
};

/// The nearest pair of points of two things.
struct NearestPoints {
    Vector3 onFirst;
    Vector3 onSecond;

    float GapSquared() const { return DistanceSquared(onFirst, onSecond); }
};

NearestPoints Nearest(const LineSegment& first, const LineSegment& second);

/// The triangle must have an area, here and in `RaycastFront`.
NearestPoints Nearest(const LineSegment& segment, const Triangle& triangle);

/// The distance along the ray to the triangle; nothing when the ray misses it or comes from behind.
std::optional<float> RaycastFront(const Ray& ray, const Triangle& triangle);

}  // namespace switchback
