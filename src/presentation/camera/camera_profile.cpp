/*
 * Supplies camera values either as stored constants or, for the orbital profile, as a yaw worked
 * out anew on each call. A property left empty is not offered, which leaves it to other profiles.
 * Both kinds read their settings through named fields.
 */
#include "presentation/camera/camera_profile.h"

#include "engine/assets/fields.h"
#include "engine/scene/transform.h"
#include "presentation/camera/target_camera.h"

namespace switchback {

ConstantCameraProfile::ConstantCameraProfile(int priority, std::optional<float> yaw, std::optional<float> pitch,
                                             std::optional<float> fov, std::optional<float> distance,
                                             std::optional<float> curvature, std::optional<Vector3> offset)
    : _priority(priority),
      _yaw(yaw),
      _pitch(pitch),
      _fov(fov),
      _distance(distance),
      _curvature(curvature),
      _offset(offset) {}

void ConstantCameraProfile::Fields(FieldVisitor& field) {
    field("Priority", _priority);
    field("Yaw", _yaw);
    field("Pitch", _pitch);
    field("FOV", _fov);
    field("Distance", _distance);
    field("Curvature", _curvature);
    field("Offset", _offset);
    field("Weight", _weight);
}

void OrbitalCameraProfile::Fields(FieldVisitor& field) {
    field("_orbitalTargetTransform", _orbitalTargetTransform);
    field("Priority", _priority);
}

std::optional<float> OrbitalCameraProfile::Yaw() const {
    // Measured from the point the rig targets, not from the camera, so the yaw follows as that
    // point moves. If the landmark is gone, the view turns towards the world origin.
    return Heading(PositionOrOrigin(_orbitalTargetTransform) - TargetCamera::Instance().TargetPosition());
}

Vector3 PositionOrOrigin(const Ref<Transform>& transform) {
    return transform ? transform->Position() : Vectors::Zero;
}

// Yaw 0 looks along +z and 90 along +x. For -x the arctangent gives -90, which wraps to 270. A
// purely vertical direction counts as none.
float Heading(Vector3 direction) {
    return Horizontal(direction) == Vectors::Zero
               ? 0
               : Repeat(std::atan2(direction.x, direction.z) * RadiansToDegrees, 360);
}

}  // namespace switchback
