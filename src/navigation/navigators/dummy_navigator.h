#pragma once

#include "navigation/navigators/navigator.h"

namespace switchback {

/// The navigator of a character that never moves. It only keeps its settings.
class DummyNavigator : public Navigator {
public:
    using Navigator::LookAt;
    using Navigator::MoveTo;
    using Navigator::WarpTo;

    void MoveTo(const Ref<Transform>& /*target*/, bool /*usesPathfinding*/) override {}
    void LookAt(const Ref<Transform>& /*target*/, bool /*autoStop*/) override {}
    void WarpTo(const Vector3& /*position*/, const Quaternion& /*rotation*/, bool /*samplePosition*/) override {}
    void Stop() override {}
    void DepenetrateCharacter() override {}

    bool IsMoving() const override { return false; }
    bool IsTurning() const override { return false; }
    float ActualSpeed() const override { return 0.0f; }

    Ref<Transform> Target() const override { return GetTransform(); }
    Vector3 TargetPosition() const override { return Position(); }
    Vector3 NextMoveCorner() const override { return Position(); }
    Vector3 GetCornerAtIndex(int /*index*/) const override { return Position(); }
    Vector3 GetPredictedPosition(float /*time*/) const override { return Position(); }

    float MoveSpeed() const override { return _moveSpeed; }
    void SetMoveSpeed(float moveSpeed) override { _moveSpeed = moveSpeed; }
    float TurnSpeed() const override { return _turnSpeed; }
    void SetTurnSpeed(float turnSpeed) override { _turnSpeed = turnSpeed; }
    float SmoothRotationTime() const override { return _smoothRotationTime; }
    void SetSmoothRotationTime(float seconds) override { _smoothRotationTime = seconds; }
    Vector3 Motion() const override { return _motion; }
    void SetMotion(const Vector3& motion) override { _motion = motion; }
    bool ForceHoldPosition() const override { return _forceHoldPosition; }
    void SetForceHoldPosition(bool holds) override { _forceHoldPosition = holds; }
    bool UseGravity() const override { return _useGravity; }
    void SetUseGravity(bool useGravity) override { _useGravity = useGravity; }
    float GravityMultiplier() const override { return _gravityMultiplier; }
    void SetGravityMultiplier(float multiplier) override { _gravityMultiplier = multiplier; }
    NavigatorSize Size() const override { return _size; }
    void SetSize(NavigatorSize size) override { _size = size; }
    bool IsFlying() const override { return _isFlying; }
    void SetIsFlying(bool isFlying) override { _isFlying = isFlying; }

private:
    float _moveSpeed = 0.0f;
    float _turnSpeed = 0.0f;
    float _smoothRotationTime = 0.0f;
    float _gravityMultiplier = 0.0f;
    Vector3 _motion;
    NavigatorSize _size = NavigatorSize::Small;
    bool _forceHoldPosition = false;
    bool _useGravity = false;
    bool _isFlying = false;
};

}  // namespace switchback
