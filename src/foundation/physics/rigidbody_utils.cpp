#include "foundation/physics/rigidbody_utils.h"

#include "engine/physics/physics.h"

namespace switchback::RigidbodyUtils {

Vector3 GetVelocityToHitTargetAtTime(Vector3 origin, Vector3 target, float hitTime, float drag,
                                     float gravityMultiplier) {
    constexpr float NegligibleDrag = 0.01f;
    const Vector3 gravity = Vectors::Up * (Physics::Gravity().y * gravityMultiplier);
    const Vector3 way = target - origin;
    if (std::fabs(drag) <= NegligibleDrag) {
        return (way - gravity * (0.5f * hitTime * hitTime)) / hitTime;
    }
    const Vector3 terminalVelocity = gravity / drag;
    return terminalVelocity + (way - terminalVelocity * hitTime) * (drag / (1.0f - std::exp(-drag * hitTime)));
}

}  // namespace switchback::RigidbodyUtils
