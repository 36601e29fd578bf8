/*
 * Resolves the kind of point a profile or trigger measures against, and tests whether a collider
 * belongs to it. Both look up the rig and the controlled character at each call, so a change of
 * character takes effect at once.
 */
#include "presentation/camera/camera_target_transform.h"

#include "engine/physics/collider.h"
#include "presentation/camera/target_camera.h"
#include "world/characters/game_character_movement.h"
#include "world/player/game_player.h"

namespace switchback {

Transform& CameraTargetTransformExtender::Value(CameraTargetTransform kind) {
    switch (kind) {
        case CameraTargetTransform::CameraTarget:
            return *TargetCamera::Instance().TargetTransform();
        case CameraTargetTransform::Player:
            return GamePlayer::ControlledBody() ? *GamePlayer::ControlledBody()->CameraTrackingTransform()
                                                : Value(CameraTargetTransform::CameraTarget);
    }
    // Reached only by a number outside the enum, such as 2.
    throw ArgumentOutOfRangeError(fmt::format("value: there is no camera target {}.", static_cast<int>(kind)));
}

bool CameraTargetTransformExtender::Match(CameraTargetTransform kind, const Collider& collider) {
    if (kind != CameraTargetTransform::Player) {
        return &collider.GetTransform() == &Value(kind);
    }
    // Compares the owning objects, since Value would give the tracking point, or the pivot when
    // there is no character. Without a character nothing matches.
    const Ref<GameCharacterMovement> character = GamePlayer::ControlledBody();
    return character && &collider.Owner() == &character->Owner();
}

}  // namespace switchback
