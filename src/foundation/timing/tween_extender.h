#pragma once

#include "engine/tweens/tween.h"

namespace switchback::TweenExtender {

/// Waits until the tween has completed or been killed: not at all when it has, and one frame when there is no tween.
inline Suspension WaitForCompletion(const Tween& tween) {
    return tween.IsNone() ? NextFrame() : tween.operator co_await();
}

}  // namespace switchback::TweenExtender
