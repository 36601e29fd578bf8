/*
 * Builds an endless tween from 0 to 360 degrees, applied on top of the rotation at the call, so
 * each turn ends where the next begins.
 */
#include "ui/root/spin.h"

#include "engine/scene/transform.h"

namespace switchback {

Tween Spin(const Ref<Transform>& transform, float secondsPerTurn) {
    const auto turn = [transform, start = transform->LocalRotation()](float degrees) {
        transform->SetLocalRotation(start * FromEuler({0.0f, 0.0f, degrees}));
    };
    return TweenValue(transform, 0.0f, 360.0f, secondsPerTurn, turn).Eased(Ease::Linear).Looped(Tween::Endless);
}

}  // namespace switchback
