/*
 * Moves a transform to a point on another one, frame by frame, in a routine. The three public
 * functions differ in the path they hand to `Travel`, which does the stepping, turning and scaling
 * for them all. Start values are read once, while the end position and rotation are worked out
 * anew each frame, so a moving end is followed.
 */
#include "foundation/timing/animation_utils.h"

#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace switchback::AnimationUtils {
namespace {

struct Destination {
    Ref<Transform> endTarget;
    Vector3 localOffset;
    std::optional<Quaternion> localRotation;
    std::optional<Vector3> localScale;

    Vector3 Position() const { return endTarget->PointToWorld(localOffset); }
    Quaternion Rotation() const { return endTarget->Rotation() * localRotation.value_or(IdentityRotation); }
};

/// `path(start, end, percent)` is the position on the way.
template <class TPath>
Routine Travel(Ref<Transform> target, Destination destination, float duration, TPath path) {
    const Vector3 startPosition = target->Position();
    const Quaternion startRotation = target->Rotation();
    const Vector3 startScale = target->LocalScale();
    const Vector3 endScale = destination.localScale.value_or(startScale);

    float percent = 0.0f;
    // Tested again after every pause, since either transform may be destroyed in the meantime.
    while (target && destination.endTarget) {
        // The last step sets the end values directly, so a long frame that takes `percent` past 1
        // doesn't overshoot.
        if (percent >= 1.0f) {
            target->SetPositionAndRotation(destination.Position(), destination.Rotation());
            target->SetLocalScale(endScale);
            break;
        }
        target->SetPositionAndRotation(path(startPosition, destination.Position(), percent),
                                       LerpUnclamped(startRotation, destination.Rotation(), percent));
        target->SetLocalScale(LerpUnclamped(startScale, endScale, percent));
        co_await NextFrame();
        // With a duration of 0.5 and a frame of 0.1 seconds, `percent` grows by 0.2. A duration of
        // 0 or less jumps to 1 instead of dividing by it.
        percent = duration > 0.0f ? percent + Time::Delta() / duration : 1.0f;
    }
}

}  // namespace

RoutineHandle JumpTo(const Ref<Transform>& target, const Ref<Transform>& endTarget, Vector3 endLocalOffset,
                     std::optional<Quaternion> endLocalRotation, std::optional<Vector3> endLocalScale, float jumpHeight,
                     float duration, const Ref<SceneObject>& routineOwner) {
    const auto arc = [jumpHeight](Vector3 start, Vector3 end, float percent) {
        // The added height is 0 at both ends and `jumpHeight` halfway. For a height of 3 it is
        // 2.25 at a quarter of the way: 4 * 3 * 0.25 * 0.75.
        return LerpUnclamped(start, end, percent) + Vectors::Up * (4.0f * jumpHeight * percent * (1.0f - percent));
    };
    return Routines::Start(Travel(target, {endTarget, endLocalOffset, endLocalRotation, endLocalScale}, duration, arc),
                           routineOwner ? *routineOwner : target->Owner());
}

RoutineHandle MoveTo(const Ref<Transform>& target, const Ref<Transform>& endTarget, Vector3 endLocalOffset,
                     std::optional<Quaternion> endLocalRotation, std::optional<Vector3> endLocalScale, float duration) {
    // A height of 0 cancels the arc and leaves the straight line.
    return JumpTo(target, endTarget, endLocalOffset, endLocalRotation, endLocalScale, 0.0f, duration);
}

RoutineHandle MoveToWithImpulse(const Ref<Transform>& target, Vector3 impulse, const Ref<Transform>& endTarget,
                                Vector3 endLocalOffset, std::optional<Quaternion> endLocalRotation,
                                std::optional<Vector3> endLocalScale, float duration) {
    const auto curve = [impulse](Vector3 start, Vector3 end, float percent) {
        // A quadratic Bézier curve with its control point at `start + impulse`. From the origin,
        // with an impulse of 4 up and an end 10 ahead, it is 2.5 ahead and 2 up at the halfway
        // time.
        const Vector3 control = start + impulse;
        return LerpUnclamped(LerpUnclamped(start, control, percent), LerpUnclamped(control, end, percent), percent);
    };
    return target->StartRoutine(
        Travel(target, {endTarget, endLocalOffset, endLocalRotation, endLocalScale}, duration, curve));
}

}  // namespace switchback::AnimationUtils
