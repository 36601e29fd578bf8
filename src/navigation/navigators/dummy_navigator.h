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
};

}  // namespace switchback
