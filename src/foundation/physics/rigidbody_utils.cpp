#include "foundation/physics/rigidbody_utils.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/physics/physics.h"
#include "engine/scene/errors.h"

namespace switchback::RigidbodyUtils {

Vector3 GetVelocityToHitTargetAtTime(Vector3 origin, Vector3 target, float hitTime, float drag,
                                     float gravityMultiplier) {
    constexpr float NegligibleDrag = 0.01f;
    // No finite launch arrives in no time; dividing by it would hand the body an infinite or NaN velocity.
    if (!(hitTime > 0.0f) || !std::isfinite(hitTime)) {
        throw ArgumentOutOfRangeError(fmt::format("hitTime must be positive and finite, not {}.", hitTime));
    }
    const Vector3 gravity = Vectors::Up * (Physics::Gravity().y * gravityMultiplier);
    const Vector3 way = target - origin;
    if (std::fabs(drag) <= NegligibleDrag) {
        return (way - gravity * (0.5f * hitTime * hitTime)) / hitTime;
    }
    const Vector3 terminalVelocity = gravity / drag;
    return terminalVelocity + (way - terminalVelocity * hitTime) * (drag / (1.0f - std::exp(-drag * hitTime)));
}

}  // namespace switchback::RigidbodyUtils
