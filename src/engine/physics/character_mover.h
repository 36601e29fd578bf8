#pragma once

#include "engine/physics/capsule_collider.h"
#include "engine/physics/capsule_motor.h"

namespace switchback {

/// Moves a character, whose feet are at the object's position, over slopes and steps and along walls. It shapes the
/// capsule collider of its object, and attaches one when there is none. It has no gravity of its own.
class CharacterMover : public Component {
public:
    void Fields(FieldVisitor& field) override;

    CapsuleCollider& GetCollider() const;

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    void SetHeight(float height);
    /// Degrees.
    void SetSlopeLimit(float degrees) { _limits.slopeLimit = degrees; }
    float StepOffset() const { return _limits.stepOffset; }
    void SetStepOffset(float height) { _limits.stepOffset = height; }

    /// While this is off the capsule is disabled, and the character passes through everything.
    bool DetectCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detectCollisions);

    /// A constrained character that stands on the ground stays on it, whatever the vertical part of a move.
    bool ConstrainToGround() const { return _constrainToGround; }
    void SetConstrainToGround(bool constrainToGround) { _constrainToGround = constrainToGround; }
    /// Lifts the constraint for this much game time, as a jump must.
    void PauseGroundConstraint(float seconds);

    /// On walkable ground and constrained to it.
    bool IsGrounded() const;
    /// Zero when not grounded.
    Vector3 GroundNormal() const;

    void Move(Vector3 velocity, float seconds);

    /// Raised inside `Move`. During a landing `IsGrounded` is still false.
    Event<const CharacterCollision&>& Collided() { return _motor.Collided(); }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    bool IsConstrained() const;
    CapsuleMotor::Options MotorOptions() const { return {.limits = _limits, .holdsToGround = IsConstrained()}; }
    void ShapeCapsule();

    float _radius = 0.5f;
    float _height = 2.0f;
    ClimbLimits _limits;
    bool _detectCollisions = true;
    bool _constrainToGround = true;

    mutable Ref<CapsuleCollider> _capsule;
    CapsuleMotor _motor;
    double _unconstrainedUntil = -Infinity;
};

}  // namespace switchback
