#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "engine/physics/world/dynamics.h"
#include "engine/scene/transform.h"

namespace switchback {

/// Lets an object fall and tumble. Its shape is that of the solid colliders on it and under it. Writing to the
/// transform moves it there, with the speed it had.
class RigidBody : public Component, private TransformWatcher {
public:
    void Fields(FieldVisitor& field) override;
    void CheckFields() const override;

    /// A kinematic body is not simulated: it moves only with its transform, and has no velocity.
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);

    /// While this is off, all of the body's colliders count as disabled, its triggers too.
    bool DetectCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detectCollisions);

    bool UseGravity() const { return _useGravity; }

    // A value that is not finite, or that is given to a kinematic body, is ignored.
    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity);
    /// Radians a second.
    Vector3 AngularVelocity() const { return _angularVelocity; }
    /// Acts during the next physics step, whatever the mass.
    void AddAcceleration(Vector3 acceleration);

    /// How fast the body may be pushed out of something it overlaps.
    void SetMaxDepenetrationVelocity(float speed) { _maxDepenetrationVelocity = std::max(0.0f, speed); }

    /// Simulated, but at rest for long enough to be left alone until something disturbs it.
    bool IsAsleep() const { return _simulated && !_isOutdated && !_simulated->IsAwake(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ColliderState;
    friend class PhysicsWorld;

    void OnTransformMoved() override { NoteOutsideChange(); }

    bool IsSimulated() const { return IsActiveAndEnabled() && !_isKinematic; }
    void JoinOrLeaveSimulation();
    void TellColliders();
    void NoteOutsideChange() { _isOutdated = _isOutdated || !_isMovingItself; }
    void Wake();

    void Rebuild(Dynamics& dynamics);
    /// Returns the region that the body can reach in the step.
    Bounds BeginStep(Dynamics& dynamics, float seconds);
    void EndStep(float seconds);

    bool _isKinematic = false;
    bool _detectCollisions = true;
    bool _useGravity = true;
    float _drag = 0.0f;  ///< The share of its speed that the body loses in a second, roughly.
    float _angularDrag = 0.05f;
    float _maxDepenetrationVelocity = 10.0f;
    BodySettings _settings;

    Vector3 _velocity;
    Vector3 _angularVelocity;
    Vector3 _acceleration;
    std::unique_ptr<Dynamics::Body> _simulated;
    bool _isOutdated = true;  ///< `_simulated` no longer matches the transform or the colliders.
    bool _isMovingItself = false;
};

}  // namespace switchback
