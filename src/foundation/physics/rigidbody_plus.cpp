/*
 * Adds to the body's ordinary gravity on each physics step and passes the depenetration limit on
 * to the body.
 */
#include "foundation/physics/rigidbody_plus.h"

#include "engine/assets/fields.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace switchback {

void RigidbodyPlus::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_gravityMultiplier", _gravityMultiplier);
    field("_maxDepenetrationVelocity", _maxDepenetrationVelocity);
}

void RigidbodyPlus::SetMaxDepenetrationVelocity(float speed) {
    // NaN fails this test too.
    if (speed >= 0.0f) {
        _rigidbody->SetMaxDepenetrationVelocity(speed);
        _maxDepenetrationVelocity = speed;
    }
}

void RigidbodyPlus::OnCreate() {
    _rigidbody = Owner().Find<RigidBody>();
    // The default of -1 is ignored by the setter, which leaves the body's own limit alone.
    SetMaxDepenetrationVelocity(_maxDepenetrationVelocity);
}

void RigidbodyPlus::OnPhysicsStep() {
    // The body already gets one share: a multiplier of 1.5 adds half of gravity.
    const float extraShare = _gravityMultiplier - 1.0f;
    if (std::fabs(extraShare) < NegligibleGravityShare) {
        SetEnabled(false);
    } else if (!_rigidbody->IsKinematic() && _rigidbody->UseGravity() &&
               LengthSquared(_rigidbody->Velocity()) >= RestingSpeedSquared) {
        _rigidbody->AddAcceleration(Physics::Gravity() * extraShare);
    }
}

}  // namespace switchback
