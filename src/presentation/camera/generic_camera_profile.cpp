/*
 * Lets content author a profile's priority and providers, and passes the profile's context on to
 * those providers that are set.
 */
#include "presentation/camera/generic_camera_profile.h"

namespace switchback {

void GenericCameraProfile::Fields(FieldVisitor& field) {
    field("Priority", _priority);
    field("_yaw", _yaw);
    field("_pitch", _pitch);
    field("_fov", _fov);
    field("_distance", _distance);
    field("_curvature", _curvature);
    field("_offset", _offset);
    field("_targetPosition", _targetPosition);
    field("_weight", _weight);
}

void GenericCameraProfile::SetContext(const Ref<Transform>& transform, CameraTargetTransform cameraTargetTransform) {
    // Stored before the providers are visited, because they get the profile itself as their
    // context and read these two fields back through its getters.
    _contextTransform = transform;
    _contextCameraTargetTransform = cameraTargetTransform;

    const auto introduce = [this](const auto&... providers) {
        ((providers ? providers->SetContext(*this) : void()), ...);
    };
    introduce(_yaw, _pitch, _fov, _distance, _curvature, _offset, _targetPosition, _weight);
}

}  // namespace switchback
