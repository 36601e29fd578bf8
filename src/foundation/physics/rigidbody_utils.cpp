#include "foundation/physics/rigidbody_utils.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/physics/physics.h"
#include "engine/scene/errors.h"

namespace switchback::RigidbodyUtils {

namespace {

Vector3 LaunchVelocity(Vector3 way, Vector3 gravity, float hitTime, float drag) {
    constexpr float NegligibleDrag = 0.01f;
    if (std::fabs(drag) <= NegligibleDrag) {
        return (way - gravity * (0.5f * hitTime * hitTime)) / hitTime;
    }
    // expm1 keeps its precision where drag times time is tiny, and 1 - exp would round to zero.
    const Vector3 terminalVelocity = gravity / drag;
    return terminalVelocity + (way - terminalVelocity * hitTime) * (drag / -std::expm1(-drag * hitTime));
}

}  // namespace

Vector3 GetVelocityToHitTargetAtTime(Vector3 origin, Vector3 target, float hitTime, float drag,
                                     float gravityMultiplier) {
    // No finite launch arrives in no time; the body would be handed an infinite or NaN velocity.
    if (!(hitTime > 0.0f) || !std::isfinite(hitTime)) {
        throw ArgumentOutOfRangeError(fmt::format("hitTime must be positive and finite, not {}.", hitTime));
    }
    const Vector3 gravity = Vectors::Up * (Physics::Gravity().y * gravityMultiplier);
    const Vector3 velocity = LaunchVelocity(target - origin, gravity, hitTime, drag);
    if (!IsFinite(velocity)) {
        throw ArgumentOutOfRangeError(
            fmt::format("hitTime {} is too short for any launch to reach the target.", hitTime));
    }
    return velocity;
}

}  // namespace switchback::RigidbodyUtils
