#pragma once

#include "engine/scene/scene_object.h"

namespace switchback {

/// The moving point that a camera profile or trigger measures against.
enum class CameraTargetTransform { CameraTarget = 0, Player = 1 };

namespace CameraTargetTransformExtender {

/// The rig's pivot, or the camera-tracking point of the player's character. The pivot stands in for a missing one.
Transform& Value(CameraTargetTransform kind);
/// Whether the collider is on the rig's pivot, or on the root of the player's character.
bool Match(CameraTargetTransform kind, const Collider& collider);

}  // namespace CameraTargetTransformExtender
}  // namespace switchback
