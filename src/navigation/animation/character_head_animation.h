#pragma once

#include "engine/scene/transform.h"

namespace switchback {

class CharacterAnimation;

/// Turns the head of a posed model towards a point of interest, within a limit, and lets it swing back afterwards.
class CharacterHeadAnimation : public Component {
public:
    void Fields(FieldVisitor& field) override;

    const Ref<Transform>& HeadTransform() const { return _headTransform; }
    /// Degrees that turn the bone's axes into a frame in which the face looks along z.
    Vector3 HeadTransformEulerCorrection() const { return _headTransformEulerCorrection; }
    /// Degrees from where the animation has the head looking.
    float HeadMaxAngle() const { return _headMaxAngle; }

    const Ref<Transform>& HeadTrackingTarget() const { return _headTrackingTarget; }
    void SetHeadTrackingTarget(const Ref<Transform>& target);
    void SetHeadTrackingTarget(const Ref<Transform>& target, Vector3 offset);
    Vector3 HeadTrackingTargetOffset() const { return _headTrackingTargetOffset; }
    void SetHeadTrackingTargetOffset(Vector3 offset) { _headTrackingTargetOffset = offset; }

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    Vector3 DesiredDirection(Vector3 animated) const;

    Ref<Transform> _headTransform;
    Vector3 _headTransformEulerCorrection;
    float _headMaxAngle = 60.0f;

    Ref<CharacterAnimation> _characterAnimation;
    Quaternion _headTransformRotationCorrection;

    Ref<Transform> _headTrackingTarget;
    Vector3 _headTrackingTargetOffset;
    double _latestHeadTrackingTargetUnsetTime = -Infinity;  ///< Infinite while there is a target.
    Vector3 _headTrackingCurrentDirection;
    Vector3 _smoothHeadTrackingVelocity;
};

}  // namespace switchback
