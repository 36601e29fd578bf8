/*
 * Builds a camera profile out of interchangeable parts: every property but the priority asks its
 * own provider for a value whenever it is read, so the result can follow moving objects. The
 * profile is also the context from which providers learn the holder's transform and the kind of
 * tracked point, so SetContext has to run before values that depend on them are read. The alias at
 * the end lets one field hold this or another kind of profile.
 */
#pragma once

#include "engine/assets/one_of.h"
#include "presentation/camera/camera_profile.h"
#include "presentation/camera/generic_camera_properties.h"

namespace switchback {
namespace GenericCameraProperties {

/// A camera profile whose values each come from a provider that content picks.
class GenericCameraProfile : public ICameraProfile, public ICameraProfileContext {
public:
    void Fields(FieldVisitor& field);

    int Priority() const override { return _priority; }
    /// Not while it is registered.
    void SetPriority(int priority) { _priority = priority; }
    std::optional<float> Yaw() const override { return ValueOf(_yaw); }
    std::optional<float> Pitch() const override { return ValueOf(_pitch); }
    std::optional<float> FOV() const override { return ValueOf(_fov); }
    std::optional<float> Distance() const override { return ValueOf(_distance); }
    std::optional<float> Curvature() const override { return ValueOf(_curvature); }
    std::optional<Vector3> Offset() const override { return ValueOf(_offset); }
    std::optional<Vector3> TargetPosition() const override { return ValueOf(_targetPosition); }
    // Without a provider the weight is 1, in contrast to the other values, which stay empty.
    float Weight() const override { return ValueOf(_weight).value_or(1); }

    void SetContext(const Ref<Transform>& transform, CameraTargetTransform cameraTargetTransform) override;
    Ref<Transform> GetTransform() const override { return _contextTransform; }
    CameraTargetTransform GetCameraTargetTransform() const override { return _contextCameraTargetTransform; }

private:
    template <class Slot>
    static auto ValueOf(const Slot& provider) -> std::optional<decltype(provider->Value())> {
        // An empty slot gives no value at all, which a reader can tell from a provider that
        // answers 0.
        return provider ? std::optional(provider->Value()) : std::nullopt;
    }

    // One above the director's default profile, which has 0.
    int _priority = 1;
    OneOf<IYaw, ConstantFloat, OrbitalYaw, ConstantLocalYaw> _yaw;
    OneOf<IPitch, ConstantFloat> _pitch;
    OneOf<IFOV, ConstantFloat> _fov;
    OneOf<IDistance, ConstantFloat> _distance;
    OneOf<ICurvature, ConstantFloat> _curvature;
    OneOf<IOffset, ConstantVector3> _offset;
    OneOf<ITargetPosition, ConstantVector3, TargetOverDistance> _targetPosition;
    OneOf<IWeight, ConstantFloat, ValueOverDistance, ValueOverDistanceAxis> _weight;

    Ref<Transform> _contextTransform;
    CameraTargetTransform _contextCameraTargetTransform = CameraTargetTransform::CameraTarget;
};

}  // namespace GenericCameraProperties

using GenericCameraProperties::GenericCameraProfile;

/// A field that holds any of the profiles that content can author.
using AnyCameraProfile = OneOf<ICameraProfile, ConstantCameraProfile, GenericCameraProfile, OrbitalCameraProfile>;

}  // namespace switchback
