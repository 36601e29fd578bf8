#pragma once

#include "engine/scene/transform.h"
#include "engine/tweens/tween.h"

namespace switchback {

// The transform is the target of each of these.

ValueTween<Vector3> TweenPosition(const Ref<Transform>& transform, Vector3 to, float duration);
ValueTween<Vector3> TweenLocalPosition(const Ref<Transform>& transform, Vector3 to, float duration);

enum class Coordinate { X, Y, Z };

/// These two leave the other coordinates to whoever else writes them.
ValueTween<float> TweenPosition(const Ref<Transform>& transform, Coordinate coordinate, float to, float duration);
ValueTween<float> TweenLocalPosition(const Ref<Transform>& transform, Coordinate coordinate, float to, float duration);

/// Takes the shorter way round.
ValueTween<Quaternion> TweenLocalRotation(const Ref<Transform>& transform, Quaternion to, float duration);

ValueTween<Vector3> TweenScale(const Ref<Transform>& transform, Vector3 to, float duration);

/// Kicks the local scale out by `amount` and lets it swing back to where it was. `vibrations` is swings per second;
/// `elasticity`, in 0..1, is how far the swings reach to the other side.
Tween PunchScale(const Ref<Transform>& transform, Vector3 amount, float duration, int vibrations = 10,
                 float elasticity = 1.0f);

/// Rattles the local position to and fro along one random line, by up to `strength` on each axis, and ends where it
/// began. `vibrations` is swings per second.
Tween ShakePosition(const Ref<Transform>& transform, Vector3 strength, float duration, int vibrations = 10);

}  // namespace switchback
