#pragma once

#include "engine/tweens/tween.h"

namespace switchback {

/// Tweens on one timeline, run, looped and stopped as one. Each keeps its own ease, delay and callbacks; the time
/// scale is the sequence's. Add tweens right after making them.
///
///     TweenSequence(pivot).Add(turn).AddAlongside(grow).AddPause(1.0f).AddCall(hide).Unscaled();
class TweenSequence : public Tween {
public:
    explicit TweenSequence(const TweenTarget& target);

    /// Starts when everything added before has ended. An endless tween is refused with an `ArgumentError`.
    TweenSequence Add(const Tween& tween) const;
    /// Starts together with what was added last.
    TweenSequence AddAlongside(const Tween& tween) const;
    TweenSequence AddPause(float seconds) const;
    TweenSequence AddCall(std::function<void()> callback) const;
};

}  // namespace switchback
