/*
 * Drives a separate capsule collider on the same object: the component keeps the dimensions,
 * copies them to the capsule and leaves movement to a CapsuleMotor. The motor's options are made
 * anew for each call, so changed limits and a paused ground constraint count at once.
 */
#include "engine/physics/character_mover.h"

#include "engine/assets/fields.h"
#include "engine/scene/time.h"

namespace switchback {

void CharacterMover::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("radius", _radius);
    field("height", _height);
    field("slopeLimit", _limits.slopeLimit);
    field("stepOffset", _limits.stepOffset);
    field("detectCollisions", _detectCollisions);
    field("constrainToGround", _constrainToGround);
}

CapsuleCollider& CharacterMover::GetCollider() const {
    // The capsule is looked up again whenever the reference is empty, and attached only if the
    // object has none.
    if (!_capsule) {
        _capsule = Owner().Find<CapsuleCollider>();
    }
    if (!_capsule) {
        _capsule = Owner().Attach<CapsuleCollider>();
    }
    return *_capsule;
}

void CharacterMover::SetRadius(float radius) {
    _radius = radius;
    ShapeCapsule();
}

void CharacterMover::SetHeight(float height) {
    _height = height;
    ShapeCapsule();
}

void CharacterMover::SetDetectCollisions(bool detectCollisions) {
    _detectCollisions = detectCollisions;
    GetCollider().SetEnabled(detectCollisions);
}

void CharacterMover::PauseGroundConstraint(float seconds) {
    // A later call replaces the end of the pause; it does not add to it.
    _unconstrainedUntil = Time::Now() + seconds;
}

bool CharacterMover::IsGrounded() const {
    return IsConstrained() && _motor.Ground(GetCollider(), MotorOptions());
}

Vector3 CharacterMover::GroundNormal() const {
    // Only a grounded character has a hit to read, so IsGrounded must be asked first.
    return IsGrounded() ? _motor.Ground(GetCollider(), MotorOptions())->normal : Vectors::Zero;
}

void CharacterMover::Move(Vector3 velocity, float seconds) {
    _motor.Move(GetCollider(), MotorOptions(), velocity, seconds);
}

void CharacterMover::OnCreate() {
    ShapeCapsule();
    // Loading fills only the field; this passes it on to the capsule.
    SetDetectCollisions(_detectCollisions);
}

void CharacterMover::OnPhysicsStep() {
    _motor.Recover(GetCollider(), MotorOptions());
}

bool CharacterMover::IsConstrained() const {
    return _constrainToGround && !(Time::Now() < _unconstrainedUntil);
}

void CharacterMover::ShapeCapsule() {
    CapsuleCollider& capsule = GetCollider();
    capsule.SetRadius(_radius);
    capsule.SetHeight(_height);
    // Keeps the lowest point at the object's position: height 2 with radius 0.5 puts the center at
    // 1. A height of 0.6 gives a sphere, whose center must be at 0.5, not 0.3.
    capsule.SetCenter(Vectors::Up * std::max(_height * 0.5f, _radius));
}

}  // namespace switchback
