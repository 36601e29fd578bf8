#pragma once

#include "engine/math/vector.h"

namespace switchback::RigidbodyUtils {

/// The launch velocity that brings a body from `origin` to `target` in `hitTime` seconds, which must be positive.
Vector3 GetVelocityToHitTargetAtTime(Vector3 origin, Vector3 target, float hitTime, float drag = 0.0f,
                                     float gravityMultiplier = 1.0f);

}  // namespace switchback::RigidbodyUtils
