#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "foundation/containers/priority_queue.h"
#include "presentation/camera/camera_target_transform.h"

namespace switchback {

/// Offers the camera director values for some of the camera's properties.
class ICameraProfile : public IPriorityQueueItemClass<ICameraProfile> {
public:
    virtual std::optional<float> Yaw() const { return {}; }
    virtual std::optional<float> Pitch() const { return {}; }
    virtual std::optional<float> FOV() const { return {}; }
    virtual std::optional<float> Distance() const { return {}; }
    /// The size of the world bend.
    virtual std::optional<float> Curvature() const { return {}; }
    virtual std::optional<Vector3> Offset() const { return {}; }
    /// A place to look at instead of what the rig follows.
    virtual std::optional<Vector3> TargetPosition() const { return {}; }
    virtual float Weight() const { return 1; }

    /// The profile's holder introduces itself, and says which point to measure against.
    virtual void SetContext(const Ref<Transform>& /*transform*/, CameraTargetTransform /*cameraTargetTransform*/) {}
};

/// Fixed values.
class ConstantCameraProfile : public ICameraProfile {
public:
    ConstantCameraProfile() = default;
    ConstantCameraProfile(int priority, std::optional<float> yaw, std::optional<float> pitch, std::optional<float> fov,
                          std::optional<float> distance, std::optional<float> curvature, std::optional<Vector3> offset);

    void Fields(FieldVisitor& field);

    int Priority() const override { return _priority; }
    std::optional<float> Yaw() const override { return _yaw; }
    std::optional<float> Pitch() const override { return _pitch; }
    std::optional<float> FOV() const override { return _fov; }
    std::optional<float> Distance() const override { return _distance; }
    std::optional<float> Curvature() const override { return _curvature; }
    std::optional<Vector3> Offset() const override { return _offset; }
    float Weight() const override { return _weight; }

    /// Not while it is registered.
    void SetPriority(int priority) { _priority = priority; }
    void SetYaw(std::optional<float> yaw) { _yaw = yaw; }
    void SetPitch(std::optional<float> pitch) { _pitch = pitch; }
    void SetFOV(std::optional<float> fov) { _fov = fov; }
    void SetDistance(std::optional<float> distance) { _distance = distance; }
    void SetCurvature(std::optional<float> curvature) { _curvature = curvature; }
    void SetOffset(std::optional<Vector3> offset) { _offset = offset; }
    void SetWeight(float weight) { _weight = weight; }

private:
    int _priority = 1;
    std::optional<float> _yaw;
    std::optional<float> _pitch;
    std::optional<float> _fov;
    std::optional<float> _distance;
    std::optional<float> _curvature;
    std::optional<Vector3> _offset;
    float _weight = 1;
};

/// Turns the camera towards a landmark.
class OrbitalCameraProfile : public ICameraProfile {
public:
    void Fields(FieldVisitor& field);

    int Priority() const override { return _priority; }
    /// Not while it is registered.
    void SetPriority(int priority) { _priority = priority; }
    std::optional<float> Yaw() const override;

private:
    Ref<Transform> _orbitalTargetTransform;
    int _priority = 10;
};

/// The world origin when the transform is gone.
Vector3 PositionOrOrigin(const Ref<Transform>& transform);
/// The yaw that looks along a direction, in 0..360; 0 for none.
float Heading(Vector3 direction);

}  // namespace switchback
