#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/routines/suspension.h"
#include "engine/tweens/ease.h"
#include "engine/tweens/tween_target.h"

namespace switchback {

class TweenState;

enum class LoopMode { Restart, Yoyo };

/// A handle to a running tween. The tween runs whether or not a handle is kept, and every operation is safe on one
/// that has ended. It takes its first step in the next tween phase, and dies silently with its target.
///
///     co_await TweenScale(bubble, Vectors::One, 0.5f).From(Vectors::Zero).Eased(Ease::OutBounce).Unscaled();
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenState>& state) : _state(state), _isNone(false) {}

    /// It never stood for a tween, as opposed to one that has ended.
    bool IsNone() const { return _isNone; }
    /// Neither completed nor killed.
    bool IsAlive() const;

    /// In place of OutQuad.
    Tween Eased(Easing easing) const;
    Tween Delayed(float seconds) const;
    /// Runs `count` times in all, or `Endless`.
    Tween Looped(int count, LoopMode mode = LoopMode::Restart) const;
    /// Ignores the time scale.
    Tween Unscaled() const;
    /// KillTweens and its kin find it under `tag` instead of its target. It dies with either.
    Tween Tagged(TweenTarget tag) const;
    /// It also dies with `owner`. Needed when a callback captures something other than the target.
    Tween TiedTo(TweenTarget owner) const;
    /// Called on completion, not when killed.
    Tween Then(std::function<void()> callback) const;

    void Pause() const;
    void Resume() const;
    /// Jumps to this many seconds after the delay, at once and without callbacks.
    void Seek(float seconds) const;
    /// Stops it where it is.
    void Kill() const;

    /// Waits until it has completed or been killed; no pause when it already has.
    Suspension operator co_await() const;

protected:
    /// Null unless alive.
    std::shared_ptr<TweenState> LivingState() const;

private:
    friend class TweenSequence;

    std::weak_ptr<TweenState> _state;
    bool _isNone = true;
};

template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> ||
                    std::same_as<T, Vector3> || std::same_as<T, Quaternion> || std::same_as<T, Color>;

/// A tween of one value. Unless `From` says otherwise, it starts from the value found when its delay has passed.
template <Tweenable T>
class ValueTween : public Tween {
public:
    ValueTween() = default;
    ValueTween(TweenTarget target, std::function<T()> get, std::function<void(T)> set, T to, float duration);

    /// Starts from this value, and writes it at once.
    ValueTween From(T start) const;
    /// Runs anew between other values, over the same duration.
    void Redirect(T from, T to) const;
};

/// Tweens a value behind a getter and a setter. Integers are rounded.
template <Tweenable T, std::invocable Getter, std::invocable<T> Setter>
ValueTween<T> TweenValue(TweenTarget target, Getter get, Setter set, T to, float duration) {
    return ValueTween<T>(std::move(target), std::move(get), std::move(set), to, duration);
}

/// Hands each value between `from` and `to` to `show`, beginning in the next tween phase.
template <Tweenable T, std::invocable<T> Setter>
ValueTween<T> TweenValue(TweenTarget target, T from, T to, float duration, Setter show) {
    return ValueTween<T>(
        std::move(target), [from] { return from; }, std::move(show), to, duration);
}

/// Tweens a property of an object, which is the target: `TweenProperty(_light, &Light::Range, &Light::SetRange, ...)`.
template <class Owner, class Getter, class Setter, Tweenable T>
ValueTween<T> TweenProperty(const Ref<Owner>& owner, Getter get, Setter set, T to, float duration) {
    return ValueTween<T>(
        owner, [owner, get] { return std::invoke(get, *owner); },
        [owner, set](T value) { std::invoke(set, *owner, value); }, to, duration);
}

/// Stops every tween of the target where it is. These three do not reach into sequences of other targets.
void KillTweens(const TweenTarget& target);
/// Sends every tween of the target to its end, with callbacks. An endless one is killed instead.
void CompleteTweens(const TweenTarget& target);
/// Sends every tween of the target back to its start and stops it.
void RewindAndKillTweens(const TweenTarget& target);

/// Makes room ahead of need; there is no upper limit.
void SetTweenCapacity(int tweens, int sequences);

}  // namespace switchback
