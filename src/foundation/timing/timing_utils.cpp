/*
 * Turns a polled condition, or another routine, into something that a caller can await: a helper
 * routine is started on the owner, and the caller waits for its end.
 */
#include "foundation/timing/timing_utils.h"

#include "engine/scene/time.h"
#include "foundation/timing/routine_extender.h"

namespace switchback::TimingUtils {
namespace {

Routine WatchCondition(std::function<bool()> holds, float duration) {
    float timeLeft = 0.0f;
    do {
        co_await Until(std::ref(holds));
        // With the default duration of -1 this loop is never entered and the wait is over. With a
        // positive one, a break leaves timeLeft above 0, which sends the outer loop back to wait
        // afresh.
        for (timeLeft = duration; timeLeft > 0.0f; timeLeft -= Time::Delta()) {
            co_await NextFrame();
            if (!holds()) {
                break;
            }
        }
    } while (timeLeft > 0.0f);
}

}  // namespace

Suspension WaitUntilTrue(std::function<bool()> evaluatorFunc, const Ref<SceneObject>& owner, float duration) {
    return RoutineExtender::WaitUntilDone(Routines::Start(WatchCondition(std::move(evaluatorFunc), duration), owner));
}

Suspension WaitUntilDone(Routine routine, const Ref<SceneObject>& owner) {
    return RoutineExtender::WaitUntilDone(Routines::Start(std::move(routine), owner, Routines::CurrentSegment()));
}

}  // namespace switchback::TimingUtils
