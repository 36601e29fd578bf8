/*
 * Moves a capsule through a CapsuleTravel, which works out an offset that is then written to the
 * transform. The ground is cached with the position it was found at, and Ground feels again once
 * the object is elsewhere. Recover handles moves made by others and drops that cache.
 */
#include "engine/physics/capsule_motor.h"

#include "engine/physics/capsule_collider.h"
#include "engine/physics/world/capsule_travel.h"
#include "engine/physics/world/collider_state.h"

namespace switchback {

namespace {

/// Nothing for a capsule that passes through everything.
std::optional<CapsuleTravel> BeginTravel(const CapsuleCollider& capsule, const CapsuleMotor::Options& options) {
    ColliderState& state = capsule.State();
    if (!state.IsPresent() || state.CurrentShape().GetKind() != ColliderShape::Kind::Round) {
        return std::nullopt;
    }
    return CapsuleTravel(state, options.padding, options.limits);
}

}  // namespace

void CapsuleMotor::Move(CapsuleCollider& capsule, const Options& options, Vector3 velocity, float seconds) {
    const Vector3 displacement = velocity * seconds;
    // An infinite, NaN or overflowing move is dropped before it can spoil the position.
    if (!std::isfinite(LengthSquared(displacement))) {
        return;
    }
    Transform& transform = capsule.GetTransform();
    std::optional<CapsuleTravel> travel = BeginTravel(capsule, options);
    // Without a travel there is nothing to collide with, so the object takes the whole
    // displacement.
    if (!travel) {
        transform.SetPosition(transform.Position() + displacement);
        return;
    }

    // The ground is taken at the starting position, before overlaps are left.
    const std::optional<RayHit> ground = Ground(capsule, options);
    if (options.leavesOverlaps) {
        travel->LeaveOverlaps();
    }
    if (ground && options.holdsToGround) {
        travel->Walk(*ground, displacement);
    } else {
        travel->Fly(displacement, options.holdsToGround);
    }
    transform.SetPosition(transform.Position() + travel->Offset());
    // Marking the old ground as found here makes Ground return it to the Collided handlers instead
    // of feeling afresh.
    _groundPosition = _lastOwnPosition = transform.Position();

    for (const RayHit& hit : travel->Collisions()) {
        if (hit.collider) {
            _collided.Raise({hit.collider, hit.point, hit.normal, velocity});
        }
    }
    _ground = travel->Ground();
    // If a handler moved the object, this differs from its position, and the next Ground call
    // feels again.
    _groundPosition = _lastOwnPosition;
}

void CapsuleMotor::Recover(CapsuleCollider& capsule, const Options& options) {
    Transform& transform = capsule.GetTransform();
    // An empty _lastOwnPosition equals no position, so the first call gets past this test too.
    if (options.leavesOverlaps && _lastOwnPosition != transform.Position()) {
        if (std::optional<CapsuleTravel> travel = BeginTravel(capsule, options)) {
            travel->LeaveOverlaps();
            if (travel->Offset() != Vectors::Zero) {
                transform.SetPosition(transform.Position() + travel->Offset());
            }
        }
        _lastOwnPosition = transform.Position();
    }
    // With no position stored, the next Ground call feels again even if the object has not moved.
    _groundPosition.reset();
}

const std::optional<RayHit>& CapsuleMotor::Ground(const CapsuleCollider& capsule, const Options& options) const {
    const Vector3 position = capsule.GetTransform().Position();
    if (_groundPosition != position || !capsule.State().IsPresent()) {
        const std::optional<CapsuleTravel> travel = BeginTravel(capsule, options);
        _ground = travel ? travel->FeelGround() : std::nullopt;
        // Without a travel no position is kept, so a capsule that comes back is not given a stale
        // answer.
        _groundPosition = travel ? std::optional(position) : std::nullopt;
    }
    return _ground;
}

}  // namespace switchback
