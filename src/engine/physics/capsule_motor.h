#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "engine/scene/event.h"

namespace switchback {

class CapsuleCollider;

/// What a character's capsule met while it moved.
struct CharacterCollision {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    Vector3 velocity;  ///< That of the move.
};

struct ClimbLimits {
    float slopeLimit = 45.0f;  ///< Degrees.
    float stepOffset = 0.4f;   ///< The highest step that is walked up.
};

/// What `CharacterMover` and `CapsuleController` have in common: it moves a capsule's object among the solid colliders
/// and remembers the ground under it. It has no gravity, and copes with others writing to the transform.
class CapsuleMotor {
public:
    struct Options {
        ClimbLimits limits;
        float padding = 0.0f;  ///< Added to the capsule's radius.
        bool leavesOverlaps = true;
        bool holdsToGround = true;  ///< Then a standing capsule follows the ground and ignores the move's height.
    };

    /// Raises `Collided` with the object already moved, but `Ground` still as it was before.
    void Move(CapsuleCollider& capsule, const Options& options, Vector3 velocity, float seconds);

    /// Looks at the ground afresh, since it may have gone. Gets out of whatever the object has been put into.
    void Recover(CapsuleCollider& capsule, const Options& options);

    /// What the capsule stands on, if anything.
    const std::optional<RayHit>& Ground(const CapsuleCollider& capsule, const Options& options) const;

    Event<const CharacterCollision&>& Collided() { return _collided; }

private:
    Event<const CharacterCollision&> _collided;
    std::optional<Vector3> _lastOwnPosition;  ///< Where the motor itself last left the object.

    mutable std::optional<RayHit> _ground;
    mutable std::optional<Vector3> _groundPosition;  ///< Where the object was when `_ground` was found.
};

}  // namespace switchback
