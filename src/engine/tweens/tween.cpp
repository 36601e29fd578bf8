/*
 * Implements the tween handles and the state behind a tween of one value. A handle holds only a
 * weak reference: each operation first asks LivingState for the state and does nothing when there
 * is none. The chained setters write into options shared by all copies of the handle and return a
 * copy. ValueState does the work of a ValueTween, reading the start through its getter and writing
 * eased values through its setter.
 */
#include "engine/tweens/tween.h"

#include <algorithm>
#include <optional>

#include "engine/tweens/tween_state.h"

namespace switchback {
namespace {

template <class T>
T Interpolate(T from, T to, float t) {
    return LerpUnclamped(from, to, t);
}

// Works in double because the difference of two ints may not fit an int. The result is rounded and
// saturated, since an ease that overshoots can carry it past the range.
int Interpolate(int from, int to, float t) {
    return SaturateToInt(std::nearbyint(from + (static_cast<double>(to) - from) * t));
}

Quaternion Interpolate(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, t);
}

template <class T>
class ValueState : public TweenState {
public:
    ValueState(const TweenTarget& target, std::function<T()> get, std::function<void(T)> set, T to, float duration)
        : TweenState(target, duration), _get(std::move(get)), _set(std::move(set)), _to(to) {}

    void JumpToStart(T from) {
        _from = from;
        _set(from);
    }

    // The new start is not written here but when the tween is next played. Any delay is waited for
    // again, because StartOver sets the elapsed time to 0.
    void Redirect(T from, T to) {
        _from = from;
        _to = to;
        StartOver();
    }

protected:
    void Begin() override {
        // A start already given through From wins over the value found now.
        if (!_from) {
            _from = _get();
        }
    }

    void Show(float seconds, Callbacks /*callbacks*/) override {
        const float t = GetOptions().easing.Evaluate(ProgressAt(seconds), Duration());
        // At exactly 1 the target itself is written, free of the rounding that interpolation could
        // leave.
        _set(t == 1.0f ? _to : Interpolate(_from.value(), _to, t));
    }

    void Rewind() override { _set(_from.value()); }

private:
    std::function<T()> _get;
    std::function<void(T)> _set;
    std::optional<T> _from;
    T _to;
};

}  // namespace

std::shared_ptr<TweenState> Tween::LivingState() const {
    std::shared_ptr<TweenState> state = _state.lock();
    // An ended state can stay in the system's list until that is next cleared, so a successful
    // lock alone does not mean the tween is running.
    return state && state->IsAlive() ? state : nullptr;
}

bool Tween::IsAlive() const {
    return LivingState() != nullptr;
}

Tween Tween::Eased(Easing easing) const {
    if (const auto state = LivingState()) {
        state->GetOptions().easing = easing;
    }
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    if (const auto state = LivingState()) {
        state->GetOptions().delay = std::max(0.0f, seconds);
    }
    return *this;
}

Tween Tween::Looped(int count, LoopMode mode) const {
    if (const auto state = LivingState()) {
        // The last run has the index loopCount - 1, so a count of 0 would make it -1.
        state->GetOptions().loopCount = count == 0 ? 1 : count;
        state->GetOptions().loopMode = mode;
    }
    return *this;
}

Tween Tween::Unscaled() const {
    if (const auto state = LivingState()) {
        state->GetOptions().isUnscaled = true;
    }
    return *this;
}

Tween Tween::Tagged(TweenTarget tag) const {
    if (const auto state = LivingState()) {
        // Copied here, since the next step moves the tag into the owners. The original target
        // stays an owner too.
        state->GetOptions().tag = tag;
    }
    return TiedTo(std::move(tag));
}

Tween Tween::TiedTo(TweenTarget owner) const {
    if (const auto state = LivingState()) {
        state->GetOptions().owners.push_back(std::move(owner));
    }
    return *this;
}

Tween Tween::Then(std::function<void()> callback) const {
    if (const auto state = LivingState()) {
        // There is one slot, so a second call replaces the first callback.
        state->GetOptions().onComplete = std::move(callback);
    }
    return *this;
}

void Tween::Pause() const {
    if (const auto state = LivingState()) {
        state->GetOptions().isPaused = true;
    }
}

void Tween::Resume() const {
    if (const auto state = LivingState()) {
        state->GetOptions().isPaused = false;
    }
}

void Tween::Seek(float seconds) const {
    if (const auto state = LivingState()) {
        state->Seek(seconds);
    }
}

void Tween::Kill() const {
    if (const auto state = LivingState()) {
        state->Kill();
    }
}

Suspension Tween::operator co_await() const {
    // The predicate holds a handle, not the state, so waiting does not keep the tween in memory.
    return Until([tween = *this] { return !tween.IsAlive(); });
}

template <Tweenable T>
ValueTween<T>::ValueTween(TweenTarget target, std::function<T()> get, std::function<void(T)> set, T to, float duration)
    : Tween(TweenState::Start(std::make_shared<ValueState<T>>(target, std::move(get), std::move(set), to, duration))) {}

template <Tweenable T>
ValueTween<T> ValueTween<T>::From(T start) const {
    if (const auto state = LivingState()) {
        // The cast holds because a ValueTween gets a state only from its constructor, which makes
        // a ValueState of the same T.
        static_cast<ValueState<T>&>(*state).JumpToStart(start);
    }
    return *this;
}

template <Tweenable T>
void ValueTween<T>::Redirect(T from, T to) const {
    if (const auto state = LivingState()) {
        static_cast<ValueState<T>&>(*state).Redirect(from, to);
    }
}

// ValueState is local to this file, so the members must be instantiated here. A type added to
// Tweenable needs a line here as well.
template class ValueTween<float>;
template class ValueTween<int>;
template class ValueTween<Vector2>;
template class ValueTween<Vector3>;
template class ValueTween<Quaternion>;
template class ValueTween<Color>;

}  // namespace switchback
