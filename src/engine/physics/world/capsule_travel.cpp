#include "engine/physics/world/capsule_travel.h"

#include "engine/physics/geometry/shape_queries.h"
#include "engine/physics/world/physics_world.h"

namespace switchback {

namespace {

/// The capsule is swept this much thinner than it is, and stepped back by as much from whatever it meets. So it rests
/// exactly on a floor and yet glides over the seams in it.
constexpr float Skin = 0.005f;

/// Ground this far below the capsule counts as touched.
constexpr float GroundReach = 0.025f;

constexpr float SteepestSlopeLimit = 85.0f;

/// An edge that is touched more from the side than this carries nobody.
constexpr float LeastEdgeNormalY = 0.02f;

/// How far inside an edge, and from how high, the surface behind it is looked at.
constexpr float EdgeInset = 0.01f;
constexpr float EdgeLookHeight = 0.15f;

constexpr int MostSlides = 8;
constexpr int MostOverlapPasses = 4;

/// The displacement that covers the same ground, on a slope with this normal.
Vector3 OnSlope(Vector3 displacement, Vector3 normal) {
    const Vector3 level = Horizontal(displacement);
    return level + Vectors::Down * (Dot(level, normal) / normal.y);
}

}  // namespace

CapsuleTravel::CapsuleTravel(ColliderState& self, float padding, const ClimbLimits& limits)
    : _self(self),
      _core(self.CurrentShape().AsRound()),
      _layers(Physics::LayersMetBy(self.Layer())),
      // A slope of exactly the limit is walkable, whatever the rounding.
      _leastGroundNormalY(std::cos(Clamp(limits.slopeLimit, 0.0f, SteepestSlopeLimit) * DegreesToRadians) - 1e-4f),
      _stepOffset(std::max(0.0f, limits.stepOffset)) {
    _core.radius = std::max(_core.radius + padding - Skin, Skin);
}

void CapsuleTravel::LeaveOverlaps() {
    for (int pass = 0; pass < MostOverlapPasses; ++pass) {
        const Vector3 before = _offset;
        const Bounds region = _core.Moved(_offset).Extent();
        for (ColliderState* other : PerEngine<PhysicsWorld>().Find(region, _layers, Triggers::Ignore)) {
            if (!other->BelongsWith(_self)) {
                const Vector3 way = WayOut(other->CurrentShape(), _core.Moved(_offset));
                _offset += way + Normalized(way) * Skin;
            }
        }
        if (_offset == before) {
            return;
        }
    }
}

void CapsuleTravel::Walk(const RayHit& ground, Vector3 displacement) {
    const Vector3 level = Horizontal(displacement);
    Stride(level, ground.point.y, Steps::Climb);

    const float steepestDrop = Length(level) * std::tan(std::acos(_leastGroundNormalY));
    Settle(std::max(_stepOffset, steepestDrop) + GroundReach);
}

void CapsuleTravel::Fly(Vector3 displacement, bool mayLand) {
    mayLand = mayLand && displacement.y <= 0.0f;
    Vector3 lastNormal;
    for (int slide = 0; slide < MostSlides; ++slide) {
        const std::optional<RayHit> hit = Advance(displacement);
        if (!hit) {
            break;
        }
        if (const auto ground = mayLand ? AsGround(*hit) : std::nullopt) {
            _collisions.push_back(*ground);
            Walk(*ground, displacement);
            return;
        }
        _collisions.push_back(*hit);

        Vector3 along = ProjectOnPlane(displacement, hit->normal);
        if (hit->normal.y > 0.0f && !IsGentle(hit->normal) && along.y > std::max(displacement.y, 0.0f)) {
            // Pushing against a slope that is too steep must not climb it.
            along = ProjectOnPlane(displacement, Normalized(Horizontal(hit->normal)));
        }
        if (Dot(along, lastNormal) < -NegligibleLength) {
            along = Project(displacement, Cross(hit->normal, lastNormal));
        }
        displacement = along;
        lastNormal = hit->normal;
    }

    if (mayLand && Settle(GroundReach)) {
        _collisions.push_back(*_ground);
    }
}

std::optional<RayHit> CapsuleTravel::FeelGround() const {
    const std::optional<RayHit> hit = Sweep(Vectors::Down * GroundReach);
    return hit ? AsGround(*hit, Vectors::Down * hit->distance) : std::nullopt;
}

std::optional<RayHit> CapsuleTravel::Sweep(Vector3 displacement) const {
    const Vector3 direction = Normalized(displacement);
    const Capsule capsule = _core.Moved(_offset);
    std::optional<RayHit> first;
    if (direction == Vectors::Zero) {
        return first;
    }
    const Bounds region = capsule.SweptExtent(displacement);
    for (ColliderState* other : PerEngine<PhysicsWorld>().Find(region, _layers, Triggers::Ignore)) {
        if (other->BelongsWith(_self)) {
            continue;
        }
        const float reach = first ? first->distance : Length(displacement);
        if (const auto hit = switchback::Sweep(other->CurrentShape(), capsule, direction, reach)) {
            first = RayHit{other->GetCollider(), hit->point, hit->normal, hit->distance};
        }
    }
    return first;
}

std::optional<RayHit> CapsuleTravel::Advance(Vector3& displacement) {
    std::optional<RayHit> hit = Sweep(displacement);
    const Vector3 made = hit ? Normalized(displacement) * hit->distance : displacement;
    _offset += made;
    displacement -= made;
    if (hit) {
        // Straight up from the ground, or every touch of a slope would nudge the capsule downhill.
        _offset += IsGentle(hit->normal) ? Vectors::Up * (Skin / hit->normal.y) : hit->normal * Skin;
    }
    return hit;
}

void CapsuleTravel::Stride(Vector3 displacement, float groundHeight, Steps steps) {
    Vector3 lastWall;
    for (int slide = 0; slide < MostSlides; ++slide) {
        const Vector3 start = _offset;
        const Vector3 wanted = Horizontal(displacement);
        const std::optional<RayHit> hit = Advance(displacement);
        if (!hit) {
            return;
        }
        if (IsGentle(hit->normal)) {
            _collisions.push_back(*hit);
            displacement = OnSlope(displacement, hit->normal);
            continue;
        }
        if (steps == Steps::Climb && TryStep(start, wanted, *hit, std::max(groundHeight, FeetHeight()))) {
            return;
        }
        _collisions.push_back(*hit);

        const Vector3 wall = Normalized(Horizontal(hit->normal));
        displacement = ProjectOnPlane(Horizontal(displacement), wall);
        if (wall == Vectors::Zero || Dot(displacement, lastWall) < -NegligibleLength) {
            return;
        }
        lastWall = wall;
    }
}

// Makes the same stride a step's height further up, and keeps it if that ends on top of the obstacle.
bool CapsuleTravel::TryStep(Vector3 start, Vector3 displacement, const RayHit& obstacle, float groundHeight) {
    const Vector3 blocked = std::exchange(_offset, start);
    const std::size_t collisionCount = _collisions.size();

    Vector3 lift = Vectors::Up * (_stepOffset + std::max(groundHeight - FeetHeight(), 0.0f));
    Advance(lift);
    Stride(displacement, groundHeight, Steps::Refuse);

    const bool gotFurther = Dot(blocked - _offset, Normalized(Horizontal(obstacle.normal))) > Skin * 0.5f;
    if (gotFurther && Settle(_offset.y - start.y + _stepOffset + GroundReach) &&
        _ground->point.y <= groundHeight + _stepOffset + Skin) {
        return true;
    }
    _offset = blocked;
    _ground.reset();
    _collisions.resize(collisionCount);
    return false;
}

bool CapsuleTravel::Settle(float reach) {
    const std::optional<RayHit> hit = Sweep(Vectors::Down * reach);
    _ground = hit ? AsGround(*hit, Vectors::Down * hit->distance) : std::nullopt;
    if (_ground) {
        // On an edge the normal can be nearly level, and the whole skin would be a leap.
        _offset.y += Skin / std::max(hit->normal.y, 0.5f) - hit->distance;
    }
    return _ground.has_value();
}

std::optional<RayHit> CapsuleTravel::AsGround(RayHit hit, Vector3 travel) const {
    const bool isGentle = IsGentle(hit.normal);
    const float heightAboveFeet = hit.point.y - (FeetHeight() + travel.y);
    if (!isGentle && (hit.normal.y < LeastEdgeNormalY || heightAboveFeet > _stepOffset + 2.0f * Skin)) {
        return std::nullopt;
    }

    // On an edge the normal points at the capsule, and says nothing of the surface that the edge belongs to.
    const Vector3 above = hit.point - Normalized(Horizontal(hit.normal)) * EdgeInset + Vectors::Up * EdgeLookHeight;
    const auto surface =
        Raycast(hit.collider->State().CurrentShape(), Ray(above, Vectors::Down), 2.0f * EdgeLookHeight);
    if (surface && IsGentle(surface->normal)) {
        hit.normal = surface->normal;
        return hit;
    }
    return isGentle ? std::optional(hit) : std::nullopt;
}

float CapsuleTravel::FeetHeight() const {
    return std::min(_core.axis.from.y, _core.axis.to.y) + _offset.y - _core.radius - Skin;
}

}  // namespace switchback
