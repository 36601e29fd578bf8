#pragma once

#include <optional>

#include "engine/math/quaternion.h"
#include "engine/routines/routine.h"

namespace switchback {

class Transform;

/// Each carries `target` to a point fixed to `endTarget`, following it as it moves, in game time. Without an end
/// rotation it ends turned as `endTarget` is; without an end scale it keeps its own. The routine is tied to the
/// target's object, and ends where it is when either transform is destroyed. A duration of 0 or less takes one frame.
namespace AnimationUtils {

inline constexpr float DefaultDuration = 0.5f;
inline constexpr float DefaultJumpHeight = 3.0f;

/// Along an arc that peaks `jumpHeight` above the straight line. A living `routineOwner` is what it is tied to instead.
RoutineHandle JumpTo(const Ref<Transform>& target, const Ref<Transform>& endTarget, Vector3 endLocalOffset = {},
                     std::optional<Quaternion> endLocalRotation = {}, std::optional<Vector3> endLocalScale = {},
                     float jumpHeight = DefaultJumpHeight, float duration = DefaultDuration,
                     const Ref<SceneObject>& routineOwner = {});

/// Along the straight line, at an even pace.
RoutineHandle MoveTo(const Ref<Transform>& target, const Ref<Transform>& endTarget, Vector3 endLocalOffset = {},
                     std::optional<Quaternion> endLocalRotation = {}, std::optional<Vector3> endLocalScale = {},
                     float duration = DefaultDuration);

/// Along a curve that first heads off along `impulse`, a vector in the world.
RoutineHandle MoveToWithImpulse(const Ref<Transform>& target, Vector3 impulse, const Ref<Transform>& endTarget,
                                Vector3 endLocalOffset = {}, std::optional<Quaternion> endLocalRotation = {},
                                std::optional<Vector3> endLocalScale = {}, float duration = DefaultDuration);

}  // namespace AnimationUtils
}  // namespace switchback
