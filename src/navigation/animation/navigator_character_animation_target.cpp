/*
 * Answers the animation's questions from the navigator's state at the moment of asking and keeps
 * no copy of it. Both components are looked up on the same object at creation. The navigator is
 * required, while without a detector the ground counts as level.
 */
#include "navigation/animation/navigator_character_animation_target.h"

#include "engine/assets/fields.h"
#include "engine/physics/physics.h"
#include "navigation/ground/ground_behaviour_detector.h"
#include "navigation/navigators/navigator.h"

namespace switchback {

void NavigatorCharacterAnimationTarget::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_usesGroundSlope", _usesGroundSlope);
}

float NavigatorCharacterAnimationTarget::MoveSpeed() const {
    return _navigator->ActualMoveSpeed();
}

bool NavigatorCharacterAnimationTarget::IsMoving() const {
    return _navigator->IsMoving();
}

bool NavigatorCharacterAnimationTarget::IsTurning() const {
    return _navigator->IsTurning();
}

bool NavigatorCharacterAnimationTarget::IsFalling() const {
    constexpr float WeightlessSquaredGravity = 0.01f;
    // Squared lengths are compared, so gravity of 0.1 or less counts as none.
    return !_navigator->IsGrounded() && _navigator->UseGravity() &&
           LengthSquared(Physics::Gravity()) > WeightlessSquaredGravity;
}

float NavigatorCharacterAnimationTarget::GroundSlope() const {
    if (!_usesGroundSlope || !_groundBehaviourDetector || !_groundBehaviourDetector->CurrentGroundHit()) {
        return 0.0f;
    }
    const Vector3 normal = _groundBehaviourDetector->CurrentGroundHit()->normal;
    // Walking straight up a slope of 30 degrees, the dot product is -0.5 and the result about
    // 0.71; walking down gives -0.71, and walking across gives 0. Beyond 45 degrees it stays at 1
    // or -1.
    return Clamp(-Dot(normal, _navigator->Forward()) / SlopeRatio, -1.0f, 1.0f);
}

void NavigatorCharacterAnimationTarget::OnCreate() {
    _navigator = Owner().Find<Navigator>();
    _groundBehaviourDetector = Owner().Find<GroundBehaviourDetector>();
}

}  // namespace switchback
