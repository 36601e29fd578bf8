/*
 * Keeps its object over the ground below the camera's pivot, which a downward ray finds anew each
 * frame. The start puts it above the pivot at once. After that x and z follow without delay and
 * only y is smoothed, with _velocity carrying the smoothing from one frame to the next.
 */
#include "presentation/environment/dynamic_fog_camera_tracking.h"

#include "engine/assets/fields.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "foundation/scene/layer.h"
#include "presentation/camera/target_camera.h"

namespace switchback {

namespace {

constexpr float StartVelocity = 10.0f;
constexpr float GroundSearchDepth = 15.0f;
constexpr float RiseSeconds = 3.0f;
constexpr float SinkSeconds = 0.5f;

}  // namespace

void DynamicFogCameraTracking::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("OffsetY", OffsetY);
    field("MinY", MinY);
}

void DynamicFogCameraTracking::OnStart() {
    if (TargetCamera::HasInstance()) {
        GetTransform().SetPosition(TargetCamera::Instance().TargetTransform()->Position() + Vectors::Up * OffsetY);
    }
    _velocity = StartVelocity;
}

void DynamicFogCameraTracking::OnFrame() {
    if (!TargetCamera::HasInstance()) {
        return;
    }
    const Vector3 pivot = TargetCamera::Instance().TargetTransform()->Position();
    const std::optional<RayHit> hit =
        Physics::CastRay(pivot, Vectors::Down, GroundSearchDepth, Layer::MaskTerrainGround());
    // With no ground within 15 units below, the pivot itself stands in, so the height aimed for is
    // the pivot's plus OffsetY.
    const Vector3 ground = hit ? hit->point : pivot;

    const float current = GetTransform().Position().y;
    const float target = std::max(ground.y + OffsetY, MinY);
    // From y 2 to a target of 5 the smoothing time is 3 seconds; from 5 to 2 it is 0.5.
    const float smoothTime = current < target ? RiseSeconds : SinkSeconds;
    GetTransform().SetPosition(
        {ground.x, SmoothDamp(current, target, _velocity, smoothTime, Infinity, Time::Delta()), ground.z});
}

}  // namespace switchback
