/*
 * Waits for an animator's state to finish by reading the state's length and delaying for that
 * long. The animator's clock is checked first, because the length matches the real time waited
 * only if the animator ignores the time scale or the scale is about 1. A mismatch is logged and
 * the wait goes ahead.
 */
#include "foundation/timing/animator_extender.h"

#include "engine/animator/animator.h"
#include "engine/math/scalar.h"
#include "engine/scene/time.h"

namespace switchback::AnimatorExtender {
namespace {

constexpr int FramesToEnterState = 2;
constexpr float TimeScaleTolerance = 0.01f;

void ReportClockMismatch(const Animator& animator) {
    if (animator.UpdateMode() == AnimatorUpdateMode::UnscaledTime) {
        return;
    }
    if (Time::Scale() <= 0.0f) {
        LogError(
            fmt::format("Animator on '{0}' doesn't update in unscaled time, waited time will be infinite until "
                        "timescale is more than 0",
                        animator.Name()));
    } else if (std::fabs(Time::Scale() - 1.0f) > TimeScaleTolerance) {
        LogWarning(
            fmt::format("Animator on '{0}' doesn't update in unscaled time and here the timescale is different from 1, "
                        "waited time will be wrong",
                        animator.Name()));
    }
}

}  // namespace

float GetNextStateLength(const Animator& animator, int layerIndex) {
    // The next state has a value only during a transition; otherwise the current one counts.
    return animator.NextState(layerIndex).value_or(animator.CurrentState(layerIndex)).length;
}

bool HasParameter(const Animator& animator, int id) {
    return animator.HasParameter(id);
}

Task<> WaitForStateEndAsync(Ref<Animator> animator, CancellationToken cancellationToken, int layerIndex) {
    // Dereferenced before the first pause, so the caller must pass a living animator.
    ReportClockMismatch(*animator);
    for (int frame = 0; frame < FramesToEnterState && !cancellationToken.IsCancelled(); ++frame) {
        co_await NextFrame();
    }
    // The animator may have been destroyed during those frames, in which case the task simply
    // ends.
    if (animator) {
        // Read only now, since earlier it could be the length of the state being left. It is
        // rounded to whole milliseconds, so 0.3336 seconds becomes 0.334.
        const int milliseconds = RoundToInt(GetNextStateLength(*animator, layerIndex) * 1000.0f);
        co_await Delay(static_cast<float>(milliseconds) / 1000.0f, cancellationToken);
    }
}

Task<> WaitForStateEndAsync(Ref<Animator> animator, int layerIndex) {
    return WaitForStateEndAsync(std::move(animator), CancellationToken(), layerIndex);
}

}  // namespace switchback::AnimatorExtender
