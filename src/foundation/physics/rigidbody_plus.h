#pragma once

#include "engine/scene/component.h"

namespace switchback {

class RigidBody;

/// Gives the rigid body of its object a gravity of its own, and a limit to how fast it is pushed out of things.
class RigidbodyPlus : public Component {
public:
    void Fields(FieldVisitor& field) override;

    float MaxDepenetrationVelocity() const { return _maxDepenetrationVelocity; }
    /// A negative speed is ignored.
    void SetMaxDepenetrationVelocity(float speed);

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    static constexpr float NegligibleGravityShare = 0.001f;
    static constexpr float RestingSpeedSquared = 0.1f;

    float _gravityMultiplier = 1.0f;
    float _maxDepenetrationVelocity = -1.0f;  ///< Negative keeps the body's own.

    Ref<RigidBody> _rigidbody;
};

}  // namespace switchback
