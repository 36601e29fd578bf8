/*
 * Answers ray casts, sweeps, overlap tests and push-outs against a ColliderShape, all in world
 * space. Round shapes are reduced to an axis and a radius, so a pair of them is a matter of two
 * segments. Other shapes are handled face by face, or as the hull of their corners where a yes or
 * no is enough. Sweeps go through Approach, and overlap tests end in TouchesRound or TouchesHull.
 * Nothing is kept between calls, and directions need unit length for the distances to be right.
 */
#include "engine/physics/geometry/shape_queries.h"

#include "engine/physics/geometry/convex.h"

namespace switchback {

namespace {

/// A sweep has arrived when its gap is this small.
constexpr float ContactTolerance = 1e-4f;

/// The cosine below which a sweep runs alongside something instead of towards it.
constexpr float LeastApproach = 1e-4f;

// A sweep that runs out of steps counts as a miss.
constexpr int MostSweepSteps = 32;

/// Moves a segment until it is `reach` away from a convex obstacle. Each step goes as far as the plane that separates
/// the two allows, so it never overshoots, and a flat obstacle is reached in one.
template <class Obstacle>
std::optional<ShapeHit> Approach(const LineSegment& axis, float reach, const Obstacle& obstacle, Vector3 direction,
                                 float maxDistance) {
    float travelled = 0.0f;
    for (int step = 0; step < MostSweepSteps && travelled <= maxDistance; ++step) {
        const NearestPoints nearest = Nearest(axis.Moved(direction * travelled), obstacle);
        const Vector3 normal = Normalized(nearest.onFirst - nearest.onSecond);
        const float approach = -Dot(normal, direction);
        // Comes before the gap test, so that a capsule resting against something can still slide
        // along it or leave.
        if (approach < LeastApproach) {
            return std::nullopt;
        }
        const float gap = std::sqrt(nearest.GapSquared()) - reach;
        if (gap <= ContactTolerance) {
            return ShapeHit{travelled, nearest.onSecond, normal};
        }
        // Each unit travelled closes the gap by `approach`: with 2.5 left and a cosine of 0.5, the
        // step is 5.
        travelled += gap / approach;
    }
    return std::nullopt;
}

std::optional<ShapeHit> SweepAgainstRound(const Capsule& round, const Capsule& capsule, Vector3 direction,
                                          float maxDistance) {
    // The obstacle is the bare axis, so both radii go into the reach, and the point found has to
    // be pushed out from the axis to the surface.
    auto hit = Approach(capsule.axis, capsule.radius + round.radius, round.axis, direction, maxDistance);
    if (hit) {
        hit->point += hit->normal * round.radius;
    }
    return hit;
}

/// Cuts a cast, which may be endless, to where it has passed the shape.
float UsefulDistance(const ColliderShape& shape, const Capsule& cast, float maxDistance) {
    const Bounds start = cast.Extent();
    // After this far the two are apart for good, whatever the direction: a ray that starts 10 from
    // the centre of a unit cube is cut to about 11.7. The callers also need a finite length, since
    // infinity times a zero component of the direction would be NaN.
    return std::min(maxDistance,
                    Distance(start.center, shape.Extent().center) + Length(start.size) + Length(shape.Extent().size));
}

// Negative behind the face. The face must have an area, or its normal is a division by zero.
float HeightAbove(const Triangle& face, Vector3 point) {
    return Dot(point - face.a, face.Normal());
}

// A point on a face is not enclosed. The test for empty is needed because `all_of` is true of no
// faces at all, which is what a round shape has.
bool Encloses(const ColliderShape& shape, Vector3 point) {
    return shape.IsConvex() && !shape.Faces().empty() &&
           std::ranges::all_of(shape.Faces(),
                               [point](const Triangle& face) { return HeightAbove(face, point) < 0.0f; });
}

/// The move that puts the whole capsule in front of the face's plane.
Vector3 WayInFrontOf(const Triangle& face, const Capsule& capsule) {
    // With a radius of 0.5 and the lower end 0.2 behind the plane, the move is 0.7 along the
    // normal.
    const float lowest = std::min(HeightAbove(face, capsule.axis.from), HeightAbove(face, capsule.axis.to));
    return face.Normal() * (capsule.radius - lowest);
}

Vector3 WayOutOfRound(const Capsule& round, const Capsule& capsule) {
    const NearestPoints nearest = Nearest(capsule.axis, round.axis);
    const float depth = capsule.radius + round.radius - std::sqrt(nearest.GapSquared());
    if (depth <= 0.0f) {
        return Vectors::Zero;
    }
    const Vector3 away = Normalized(nearest.onFirst - nearest.onSecond);
    // Where the axes meet, there is no direction from one to the other, so Right stands in and the
    // move still has the full depth.
    return (away == Vectors::Zero ? Vectors::Right : away) * depth;
}

/// Capsules and spheres are what moves, and most pairs with one of them need no general search.
bool TouchesRound(const ColliderShape& shape, const Capsule& capsule, const Bounds& extent) {
    if (shape.GetKind() == ColliderShape::Kind::Round) {
        const float reach = capsule.radius + shape.Rounding();
        return Nearest(capsule.axis, shape.AsRound().axis).GapSquared() <= reach * reach;
    }
    if (shape.IsConvex()) {
        // A capsule is the hull of its two axis ends, grown by its radius, so the radius serves as
        // the reach.
        return HullsAreWithin(std::array{capsule.axis.from, capsule.axis.to}, shape.Corners(), capsule.radius);
    }
    bool touches = false;
    shape.VisitFaces(extent, [&](const Triangle& face) {
        // The visit cannot be stopped early, but once one face touches, the others cost only this
        // check.
        touches = touches || Nearest(capsule.axis, face).GapSquared() <= capsule.radius * capsule.radius;
    });
    return touches;
}

// Corners are compared without any rounding, so neither shape may be round; Overlaps deals with
// those first.
bool TouchesHull(const ColliderShape& shape, const ColliderShape& hull) {
    if (shape.IsConvex()) {
        return HullsAreWithin(hull.Corners(), shape.Corners(), 0.0f);
    }
    bool touches = false;
    shape.VisitFaces(hull.Extent(), [&](const Triangle& face) {
        touches = touches || HullsAreWithin(hull.Corners(), std::array{face.a, face.b, face.c}, 0.0f);
    });
    return touches;
}

}  // namespace

std::optional<ShapeHit> Raycast(const ColliderShape& shape, const Ray& ray, float maxDistance) {
    const Capsule tip = Capsule::Sphere(ray.origin, 0.0f);
    maxDistance = UsefulDistance(shape, tip, maxDistance);
    if (shape.GetKind() == ColliderShape::Kind::Round) {
        // ClosestPoint hands back the very same point when it is inside or on the surface, so an
        // exact comparison works. Without this test, the sweep could report a hit at distance 0.
        const bool startsInside = ClosestPoint(shape, ray.origin) == ray.origin;
        return startsInside ? std::nullopt : SweepAgainstRound(shape.AsRound(), tip, ray.direction, maxDistance);
    }

    std::optional<ShapeHit> first;
    shape.VisitFaces(tip.SweptExtent(ray.direction * maxDistance), [&](const Triangle& face) {
        const std::optional<float> distance = RaycastFront(ray, face);
        // Keeps the nearest hit, in whatever order the faces are visited.
        if (distance && *distance <= (first ? first->distance : maxDistance)) {
            first = ShapeHit{*distance, ray.PointAt(*distance), face.Normal()};
        }
    });
    return first;
}

// Unlike Raycast, this meets a face from either side, since the normal comes from the nearest
// points and not from the face.
std::optional<ShapeHit> Sweep(const ColliderShape& shape, const Capsule& capsule, Vector3 direction,
                              float maxDistance) {
    maxDistance = UsefulDistance(shape, capsule, maxDistance);
    if (shape.GetKind() == ColliderShape::Kind::Round) {
        return SweepAgainstRound(shape.AsRound(), capsule, direction, maxDistance);
    }

    std::optional<ShapeHit> first;
    shape.VisitFaces(capsule.SweptExtent(direction * maxDistance), [&](const Triangle& face) {
        // Each hit becomes the limit for the faces after it, so a later one can replace it only if
        // it is no further away.
        if (auto hit = Approach(capsule.axis, capsule.radius, face, direction, first ? first->distance : maxDistance)) {
            first = hit;
        }
    });
    return first;
}

Vector3 WayOut(const ColliderShape& shape, const Capsule& capsule) {
    if (shape.GetKind() == ColliderShape::Kind::Round) {
        return WayOutOfRound(shape.AsRound(), capsule);
    }

    Vector3 way;
    bool isPierced = false;
    shape.VisitFaces(capsule.Extent(), [&](const Triangle& face) {
        const NearestPoints nearest = Nearest(capsule.axis, face);
        const float gap = std::sqrt(nearest.GapSquared());
        if (gap >= capsule.radius) {
            return;
        }
        // Across so small a gap the direction between the nearest points is unreliable or
        // undefined, so the face's normal is used instead. Otherwise a radius of 0.5 and a gap of
        // 0.3 give a move of 0.2.
        const bool pierces = gap <= ContactTolerance;
        const Vector3 move =
            pierces ? WayInFrontOf(face, capsule) : (nearest.onFirst - nearest.onSecond) / gap * (capsule.radius - gap);
        isPierced = isPierced || pierces;
        if (LengthSquared(move) > LengthSquared(way)) {
            way = move;
        }
    });

    // With its axis inside a convex shape, the capsule leaves by whichever face is the least far to go.
    if (shape.IsConvex() && (isPierced || Encloses(shape, capsule.axis.from))) {
        // When no face is pierced, the axis is wholly inside or wholly outside, so testing one end
        // is enough. A sphere of radius 0.5 in the middle of a box with half sizes 1, 2 and 3
        // could leave by 1.5, 2.5 or 3.5, and takes 1.5.
        way = Vector3(Infinity);
        for (const Triangle& face : shape.Faces()) {
            const Vector3 move = WayInFrontOf(face, capsule);
            if (LengthSquared(move) < LengthSquared(way)) {
                way = move;
            }
        }
    }
    return way;
}

bool Overlaps(const ColliderShape& first, const ColliderShape& second) {
    if (!first.Extent().Intersects(second.Extent())) {
        return false;
    }
    if (first.GetKind() == ColliderShape::Kind::Round) {
        return TouchesRound(second, first.AsRound(), first.Extent());
    }
    if (second.GetKind() == ColliderShape::Kind::Round) {
        return TouchesRound(first, second.AsRound(), second.Extent());
    }
    // Neither shape is round by now. A convex one goes in as the hull, whichever side it is on.
    return first.IsConvex() ? TouchesHull(second, first) : second.IsConvex() && TouchesHull(first, second);
}

bool Touches(const ColliderShape& shape, Vector3 point, float radius) {
    const Capsule sphere = Capsule::Sphere(point, radius);
    return TouchesRound(shape, sphere, sphere.Extent());
}

Vector3 ClosestPoint(const ColliderShape& shape, Vector3 point) {
    const LineSegment asSegment{point, point};
    if (shape.GetKind() == ColliderShape::Kind::Round) {
        const Capsule& round = shape.AsRound();
        const Vector3 onAxis = Nearest(asSegment, round.axis).onSecond;
        const float distance = Distance(point, onAxis);
        // The division is reached only from outside, where `distance` is above zero. With a radius
        // of 1 and a point 4 from the axis, the result lies a quarter of the way out.
        return distance <= round.radius ? point : onAxis + (point - onAxis) * (round.radius / distance);
    }
    if (Encloses(shape, point)) {
        return point;
    }

    std::optional<NearestPoints> best;
    for (const Triangle& face : shape.Faces()) {
        const NearestPoints nearest = Nearest(asSegment, face);
        if (!best || nearest.GapSquared() < best->GapSquared()) {
            best = nearest;
        }
    }
    // A shape without faces falls back on its bounding box.
    return best ? best->onSecond : shape.Extent().ClosestPoint(point);
}

}  // namespace switchback
