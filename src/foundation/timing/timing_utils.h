#pragma once

#include <functional>

#include "engine/routines/routine.h"

/// Both start a routine tied to `owner`, so the waiter also goes on when that object is deactivated or destroyed.
namespace switchback::TimingUtils {

/// Waits until the condition holds; with a positive `duration`, until it has held for that many seconds of game time
/// without a break.
Suspension WaitUntilTrue(std::function<bool()> evaluatorFunc, const Ref<SceneObject>& owner, float duration = -1.0f);

/// Runs `routine` in the segment of the calling routine and waits for its end.
Suspension WaitUntilDone(Routine routine, const Ref<SceneObject>& owner);

}  // namespace switchback::TimingUtils
