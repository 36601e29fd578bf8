/*
 * Carries a body's settings and velocities into a Dynamics::Body before a step and brings the
 * resulting pose and velocities back after it. Changes from outside only set _isOutdated, and the
 * next BeginStep rebuilds the simulated body once, however many there were. BeginStep has to come
 * before EndStep, because the rebuild creates _simulated, which EndStep uses without a check.
 */
#include "engine/physics/rigid_body.h"

#include "engine/assets/fields.h"
#include "engine/physics/world/physics_world.h"

namespace switchback {

namespace {

// Far beyond anything in play, and far below where the arithmetic would overflow.
constexpr float HighestSpeed = 1000.0f;
constexpr float HighestAngularSpeed = 50.0f;

}  // namespace

void RigidBody::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("isKinematic", _isKinematic);
    field("detectCollisions", _detectCollisions);
    field("useGravity", _useGravity);
    field("mass", _settings.mass);
    field("drag", _drag);
    field("angularDrag", _angularDrag);
    field("friction", _settings.friction);
    field("bounciness", _settings.bounciness);
    field("freezeRotation", _settings.freezeRotation);
    field("maxDepenetrationVelocity", _maxDepenetrationVelocity);
}

void RigidBody::CheckFields() const {
    if (_settings.mass <= 0.0f || _drag < 0.0f || _angularDrag < 0.0f) {
        throw ContentError("A rigid body needs a mass above 0 and drags of at least 0.");
    }
}

void RigidBody::SetIsKinematic(bool isKinematic) {
    if (std::exchange(_isKinematic, isKinematic) != isKinematic) {
        JoinOrLeaveSimulation();
    }
}

void RigidBody::SetDetectCollisions(bool detectCollisions) {
    if (std::exchange(_detectCollisions, detectCollisions) != detectCollisions) {
        TellColliders();
    }
}

void RigidBody::SetVelocity(Vector3 velocity) {
    if (!_isKinematic && IsFinite(velocity)) {
        _velocity = velocity;
        Wake();
    }
}

void RigidBody::AddAcceleration(Vector3 acceleration) {
    // The sum is tested, not the argument, as two finite accelerations can add up to infinity.
    if (!_isKinematic && IsFinite(_acceleration + acceleration)) {
        _acceleration += acceleration;
        Wake();
    }
}

void RigidBody::OnCreate() {
    TellColliders();
}

void RigidBody::OnEnable() {
    GetTransform().AddWatcher(*this);
    if (!_isKinematic) {
        JoinOrLeaveSimulation();
    }
}

void RigidBody::OnDisable() {
    GetTransform().RemoveWatcher(*this);
    if (!_isKinematic) {
        JoinOrLeaveSimulation();
    }
}

// Colliders are absent while their body has detection off. Turning it on here keeps a destroyed
// body from holding them back.
void RigidBody::OnDestroy() {
    SetDetectCollisions(true);
}

void RigidBody::JoinOrLeaveSimulation() {
    if (IsSimulated()) {
        PerEngine<PhysicsWorld>().AddBody(*this);
    } else {
        PerEngine<PhysicsWorld>().RemoveBody(*this);
        // Velocity is lost on leaving, so a body made kinematic and back again starts from rest.
        _simulated.reset();
        _velocity = _angularVelocity = _acceleration = Vectors::Zero;
    }
    _isOutdated = true;
    TellColliders();
}

void RigidBody::TellColliders() {
    for (const Ref<Collider>& collider : Owner().FindAllInChildren<Collider>()) {
        collider->State().NoteRoleChanged();
    }
}

void RigidBody::Wake() {
    // Before the first rebuild there is nothing to wake; a velocity set by then waits in _velocity
    // for BeginStep.
    if (_simulated) {
        _simulated->Wake();
    }
}

void RigidBody::Rebuild(Dynamics& dynamics) {
    std::vector<const ColliderShape*> shapes;
    for (const Ref<Collider>& collider : Owner().FindAllInChildren<Collider>()) {
        ColliderState& state = collider->State();
        // The search can also return colliders that answer to another body, and those must not
        // shape this one.
        if (state.Body() == this && state.IsPresent() && !collider->IsTrigger() && state.CurrentShape().IsConvex()) {
            // One layer serves the whole body: that of its first collider.
            if (shapes.empty()) {
                _settings.filter = state.Filter();
            }
            shapes.push_back(&state.CurrentShape());
        }
    }
    // The velocities stay out of this, as BeginStep sets them right after a rebuild. That is how a
    // moved body keeps its speed.
    const BodyMotion motion{GetTransform().Position(), GetTransform().Rotation()};
    _simulated = std::make_unique<Dynamics::Body>(dynamics, shapes, _settings, motion);
    _isOutdated = false;
}

Bounds RigidBody::BeginStep(Dynamics& dynamics, float seconds) {
    if (_isOutdated) {
        Rebuild(dynamics);
    }
    const Vector3 acceleration = std::exchange(_acceleration, {}) + (_useGravity ? Physics::Gravity() : Vectors::Zero);
    // Dividing slows the body without reversing it, however large the drag. With no acceleration,
    // a speed of 10, a drag of 100 and a step of 0.02 leave 10 / 3 = 3.3, where multiplying by 1 -
    // 2 would give -10.
    const Vector3 velocity = (_velocity + acceleration * seconds) / (1.0f + _drag * seconds);
    const Vector3 spin = _settings.freezeRotation ? Vectors::Zero : _angularVelocity / (1.0f + _angularDrag * seconds);
    _simulated->SetVelocities(ClampLength(velocity, HighestSpeed), ClampLength(spin, HighestAngularSpeed));
    return _simulated->Reach(seconds);
}

void RigidBody::EndStep(float seconds) {
    if (!_simulated->IsAwake()) {
        _velocity = _angularVelocity = Vectors::Zero;
        return;
    }
    _simulated->LimitDepenetration(_maxDepenetrationVelocity, seconds);
    const BodyMotion motion = _simulated->Motion();
    _velocity = motion.velocity;
    _angularVelocity = motion.angularVelocity;

    // Writing the pose calls back into OnTransformMoved, here and in the colliders, which disturb
    // this body. Without the flag its own motion would force a rebuild in the next step.
    _isMovingItself = true;
    Guarded([&] { GetTransform().SetPositionAndRotation(motion.position, motion.rotation); });
    _isMovingItself = false;
    // A transform tells of the next move only once its pose has been read.
    GetTransform().LocalToWorld();
}

}  // namespace switchback
