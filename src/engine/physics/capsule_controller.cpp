/*
 * Moves a capsule collider by handing the collider itself and its stored options to a
 * CapsuleMotor.
 */
#include "engine/physics/capsule_controller.h"

#include "engine/assets/fields.h"

namespace switchback {

void CapsuleController::Fields(FieldVisitor& field) {
    CapsuleCollider::Fields(field);
    field("skinWidth", _options.padding);
    field("slopeLimit", _options.limits.slopeLimit);
    field("stepOffset", _options.limits.stepOffset);
    field("overlapRecovery", _options.leavesOverlaps);
    field("detectCollisions", _detectCollisions);
}

void CapsuleController::SetDetectCollisions(bool detectCollisions) {
    _detectCollisions = detectCollisions;
    // TakesPart reads this flag, so the collider state must be told.
    Reshape();
}

void CapsuleController::Move(Vector3 displacement) {
    _options.holdsToGround = displacement.y <= 0.0f;
    // Over one second the velocity equals the displacement, so Collided reports the displacement.
    _motor.Move(*this, _options, displacement, 1.0f);
}

}  // namespace switchback
