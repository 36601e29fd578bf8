#pragma once

#include <optional>

#include "engine/math/bounds.h"
#include "foundation/scene/singleton.h"

namespace switchback {

class Camera;

/// The camera rig: two cameras that look at a pivot from a pitch, a yaw and a distance. The pivot trails a target. The
/// rig's own object stays at the origin, unturned and unscaled.
class TargetCamera : public Singleton<TargetCamera> {
public:
    static constexpr float ReferenceAspectRatio = 16.0f / 9.0f;
    static constexpr float DefaultShakeMagnitude = 0.25f;
    static constexpr float DefaultShakeInterval = 0.15f;
    static constexpr Vector3 ShakeDirection = Vectors::Up;

    /// After whatever may still move the target in its late step.
    static constexpr int Order = 100;

    void Fields(FieldVisitor& field) override;
    int StepOrder() const override { return Order; }

    const Ref<Camera>& UICamera() const { return _uiCamera; }
    const Ref<Camera>& MainCamera() const { return _mainCamera; }
    /// The pivot.
    const Ref<Transform>& TargetTransform() const { return _targetTransform; }
    /// Holds the cameras, at the distance.
    const Ref<Transform>& PositionTransform() const { return _positionTransform; }

    /// Angles read back in 0..360.
    float Pitch() const;
    void SetPitch(float degrees);
    float Yaw() const;
    void SetYaw(float degrees);
    float Distance() const;
    void SetDistance(float distance);
    /// The next frame overwrites it.
    float TargetHeight() const;
    void SetTargetHeight(float height);
    /// As on a 16:9 screen; the cameras of a taller one take in more.
    float FOV() const;
    void SetFOV(float degrees);

    /// Where the pivot is, without the shake.
    Vector3 CurrentPosition() const { return _currentPosition; }
    void SetCurrentPosition(Vector3 position) { _currentPosition = position; }
    /// Where the pivot is heading. When what it followed is gone, it holds still.
    Vector3 TargetPosition();
    /// Follows this fixed point.
    void SetTargetPosition(Vector3 position);
    const std::optional<Vector3>& TargetPositionOverride() const { return _targetPositionOverride; }
    void SetTargetPositionOverride(std::optional<Vector3> position) { _targetPositionOverride = position; }
    const Ref<Transform>& TrackedTargetTransform() const { return _trackedTargetTransform; }
    /// None holds the rig where it is heading.
    void SetTrackedTargetTransform(const Ref<Transform>& target);

    const std::optional<Bounds>& ScrollBounds() const { return _scrollBounds; }
    void SetScrollBounds(std::optional<Bounds> bounds) { _scrollBounds = bounds; }
    Vector3 GetClosestPointInBound(Vector3 position) const;

    float PositionSmoothTime() const { return _positionSmoothTime; }
    void SetPositionSmoothTime(float seconds) { _positionSmoothTime = seconds; }
    float PositionSmoothMaxSpeed() const { return _positionSmoothMaxSpeed; }
    void SetPositionSmoothMaxSpeed(float speed) { _positionSmoothMaxSpeed = speed; }

    /// `interval` is the period. A shake that is under way can be shortened but not lengthened.
    void Shake(float duration, float magnitude = DefaultShakeMagnitude, float interval = DefaultShakeInterval);
    void WarpTo(Vector3 position);
    void WarpToTargetPosition();

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnLateFrame() override;

private:
    /// Made on first use, which may come before the creation step.
    Transform& InternalTarget();
    void SnapToTarget();
    void PlacePivot();
    Vector3 ShakeOffset() const;

    Ref<Camera> _uiCamera;
    Ref<Camera> _mainCamera;
    Ref<Transform> _targetTransform;
    Ref<Transform> _positionTransform;
    float _positionSmoothTime = 0.1f;  ///< Seconds; none at 0.
    float _positionSmoothMaxSpeed = 15;
    Ref<Transform> _trackedTargetTransform;

    Ref<Transform> _trackedTargetTransformInternal;  ///< Stands for a fixed point.
    Vector3 _smoothPositionVelocity;
    float _fovAspectCoefficient = 1;
    float _shakeTimeLeft = -Infinity;
    float _shakeMagnitude = DefaultShakeMagnitude;
    float _shakeInterval = DefaultShakeInterval;
    std::optional<Bounds> _scrollBounds;
    Vector3 _currentPosition;
    std::optional<Vector3> _targetPositionOverride;
};

}  // namespace switchback
