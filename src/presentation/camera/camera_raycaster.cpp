/*
 * Tells registered targets when their collider lies on the line from the camera to the player.
 * Targets enter themselves in a table keyed by collider when created and leave it when destroyed.
 * Each frame the raycaster casts one ray through everything on its layers and looks up each hit in
 * that table. The table and the hit buffer are shared per engine.
 */
#include "presentation/camera/camera_raycaster.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "presentation/camera/game_camera.h"
#include "presentation/camera/target_camera.h"
#include "world/characters/game_character_movement.h"
#include "world/player/game_player.h"

namespace switchback {
namespace {

struct RaycastState {
    std::map<ObjectId, Ref<BaseCameraRaycastTarget>> ColliderToRaycastTargets;
    std::array<RayHit, CameraRaycaster::MaxHitCount> RaycastHits;
};

Vector3 RayEnd() {
    const TargetCamera& rig = TargetCamera::Instance();
    const Ref<GameCharacterMovement> character = GamePlayer::ControlledBody();
    // The body's own position is used only while the rig follows the controlled character;
    // otherwise the ray ends where the rig currently is.
    const bool isTracked = character && rig.TrackedTargetTransform() == character->CameraTrackingTransform();
    return isTracked ? character->GetTransform().Position() : rig.CurrentPosition();
}

}  // namespace

void BaseCameraRaycastTarget::OnCreate() {
    // With no collider the target is not registered and gets no hits.
    _collider = Owner().FindInChildren<Collider>();
    CameraRaycaster::Register(*this, _collider);
}

void BaseCameraRaycastTarget::OnDestroy() {
    CameraRaycaster::Unregister(_collider);
}

void CameraRaycaster::Register(BaseCameraRaycastTarget& target, const Ref<Collider>& collider) {
    if (collider) {
        PerEngine<RaycastState>().ColliderToRaycastTargets.try_emplace(collider.Id(), target);
    }
}

void CameraRaycaster::Unregister(const Ref<Collider>& collider) {
    PerEngine<RaycastState>().ColliderToRaycastTargets.erase(collider.Id());
}

void CameraRaycaster::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("LayerMask", LayerMask);
}

void CameraRaycaster::OnFrame() {
    auto& [targets, hits] = PerEngine<RaycastState>();
    if (targets.empty()) {
        return;
    }
    const Vector3 origin = RayOrigin();
    const Vector3 along = RayEnd() - origin;
    const std::size_t count = Physics::CastRayThrough(origin, Normalized(along), Length(along), hits, LayerMask);
    // The buffer is reused between frames, so entries past the count may be left from an earlier
    // ray.
    for (const RayHit& hit : std::span(hits).first(count)) {
        // Looked up afresh for each hit, so no iterator is held across OnHit, which may destroy
        // targets and so change the table.
        if (const auto found = targets.find(hit.collider.Id()); found != targets.end() && found->second) {
            found->second->OnHit();
        }
    }
}

Vector3 CameraRaycaster::RayOrigin() const {
    const TargetCamera& rig = TargetCamera::Instance();
    const Transform& pivot = *rig.TargetTransform();
    const float pitch = rig.Pitch();
    const std::shared_ptr<ConstantCameraProfile>& usual = GameCamera::Instance().DefaultProfile();
    // With a usual pitch of 40 and a current one of 60, the tilt is -20. It is 0 when there is no
    // default profile or that profile sets no pitch.
    const float tilt = usual && pitch != 0.0f ? usual->Pitch().value_or(pitch) - pitch : 0.0f;
    // Turning the offset about the pivot keeps the camera's distance from it.
    return pivot.Position() + FromAxisAngle(pivot.Right(), tilt) * (GetTransform().Position() - pivot.Position());
}

}  // namespace switchback
