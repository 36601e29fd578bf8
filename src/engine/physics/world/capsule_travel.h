#pragma once

#include <optional>
#include <vector>

#include "engine/physics/capsule_motor.h"
#include "engine/physics/geometry/primitives.h"

namespace switchback {

class ColliderState;

/// Works out one move of an upright capsule among the solid colliders. It changes nothing in the scene.
class CapsuleTravel {
public:
    /// `padding` is added to the radius of `self`, whose shape must be round.
    CapsuleTravel(ColliderState& self, float padding, const ClimbLimits& limits);

    void LeaveOverlaps();

    /// Along the ground that it stands on: up ramps and steps, along walls, and down again. It may end in the air.
    void Walk(const RayHit& ground, Vector3 displacement);

    /// Through the air, sliding along what it meets. With `mayLand` it walks on from where it comes down.
    void Fly(Vector3 displacement, bool mayLand);

    /// The ground that it touches now, if it could stand there.
    std::optional<RayHit> FeelGround() const;

    /// From where it started.
    Vector3 Offset() const { return _offset; }
    const std::optional<RayHit>& Ground() const { return _ground; }
    const std::vector<RayHit>& Collisions() const { return _collisions; }

private:
    enum class Steps { Climb, Refuse };

    std::optional<RayHit> Sweep(Vector3 displacement) const;

    /// Moves as far as it can and returns what stopped it. `displacement` is left with the part that was not made.
    std::optional<RayHit> Advance(Vector3& displacement);

    void Stride(Vector3 displacement, float groundHeight, Steps steps);
    bool TryStep(Vector3 start, Vector3 displacement, const RayHit& obstacle, float groundHeight);
    bool Settle(float reach);

    /// The hit with the normal of the surface under it, if the capsule can stand there after moving by `travel`.
    std::optional<RayHit> AsGround(RayHit hit, Vector3 travel = {}) const;

    bool IsGentle(Vector3 normal) const { return normal.y >= _leastGroundNormalY; }
    float FeetHeight() const;

    ColliderState& _self;
    Capsule _core;  ///< Where it started, less its skin.
    LayerMask _layers;
    float _leastGroundNormalY;
    float _stepOffset;

    Vector3 _offset;
    std::optional<RayHit> _ground;
    std::vector<RayHit> _collisions;
};

}  // namespace switchback
