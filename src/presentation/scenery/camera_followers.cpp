/*
 * Places scenery by the camera rig in each frame and leaves it where it is while there is no rig.
 * The sky takes the rig's position and yaw; the water moves to where the line of sight crosses its
 * starting height.
 */
#include "presentation/scenery/camera_followers.h"

#include "engine/scene/transform.h"
#include "presentation/camera/target_camera.h"

namespace switchback {

void SkyboxTracker::OnLateFrame() {
    if (!TargetCamera::HasInstance()) {
        return;
    }
    const TargetCamera& rig = TargetCamera::Instance();
    // Only yaw is replaced below, so a tilt given to the dome stays.
    Vector3 angles = GetTransform().LocalEulerAngles();
    angles.y = rig.Yaw();
    GetTransform().SetPosition(rig.CurrentPosition());
    GetTransform().SetLocalEulerAngles(angles);
}

void WaterTrackCameraTargetPosition::OnStart() {
    _startPosition = GetTransform().Position();
}

void WaterTrackCameraTargetPosition::OnFrame() {
    if (!TargetCamera::HasInstance()) {
        return;
    }
    const Transform& pivot = *TargetCamera::Instance().TargetTransform();
    const Vector3 sight = Normalized(pivot.Forward());
    const bool isLevel = std::abs(sight.y) < NegligibleLength;
    // With the water at 0, the pivot at 10 and sight.y at -0.5, the distance is -10 / -0.5 = 20. A
    // nearly level sight would divide by almost nothing, hence the 0.
    const float distance = isLevel ? 0.0f : (_startPosition.y - pivot.Position().y) / sight.y;
    GetTransform().SetPosition(pivot.Position() + sight * distance);
}

}  // namespace switchback
