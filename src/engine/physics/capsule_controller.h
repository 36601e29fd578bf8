#pragma once

#include "engine/physics/capsule_collider.h"
#include "engine/physics/capsule_motor.h"

namespace switchback {

/// The simpler way to move a character: a capsule collider that moves itself. Any move upwards leaves the ground.
/// It has no gravity of its own.
class CapsuleController : public CapsuleCollider {
public:
    void Fields(FieldVisitor& field) override;

    /// The gap that the capsule keeps to everything solid.
    float SkinWidth() const { return _options.padding; }
    void SetSkinWidth(float width) { _options.padding = width; }
    /// Degrees.
    void SetSlopeLimit(float degrees) { _options.limits.slopeLimit = degrees; }
    float StepOffset() const { return _options.limits.stepOffset; }
    void SetStepOffset(float height) { _options.limits.stepOffset = height; }

    /// Whether it gets out of solid colliders that it finds itself in.
    void SetOverlapRecovery(bool recovers) { _options.leavesOverlaps = recovers; }

    /// While this is off, the capsule passes through everything and nothing meets it.
    bool DetectCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detectCollisions);

    bool IsGrounded() const { return _motor.Ground(*this, _options).has_value(); }

    void Move(Vector3 displacement);

    /// Raised inside `Move`, with the displacement as the velocity.
    Event<const CharacterCollision&>& Collided() { return _motor.Collided(); }

protected:
    void OnPhysicsStep() override { _motor.Recover(*this, _options); }

private:
    bool TakesPart() const override { return _detectCollisions; }

    CapsuleMotor::Options _options{.padding = 0.05f};
    bool _detectCollisions = true;

    CapsuleMotor _motor;
};

}  // namespace switchback
