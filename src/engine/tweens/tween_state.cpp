/*
 * Keeps the running tweens and turns elapsed time into what each one shows. In the tween phase
 * TweenSystem advances every living, unpaused tween that is in no sequence, then drops the rest
 * from its list. Advance, Seek and Complete all go through GuardedPlayAt to PlayAt, which handles
 * delay, loops and direction and calls Begin, Show and Rewind of the derived state. A sequence
 * calls PlayAt on its entries directly, so it is left to the sequence to call their completion.
 */
#include "engine/tweens/tween_state.h"

#include <algorithm>

#include "engine/scene/log.h"
#include "engine/scene/per_engine.h"
#include "engine/scene/time.h"

namespace switchback {
namespace {

class TweenSystem : public System {
public:
    void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }
    void Reserve(std::size_t count) { _tweens.reserve(count); }

    /// Visits the tweens in order of creation, leaving out those that the visits themselves start.
    template <class Visit>
    void ForEachLiving(Visit visit) {
        // Goes by index up to the old size, since a visit may start tweens and so reallocate the
        // list. The reference stays good because the list holds pointers.
        for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
            if (TweenState& tween = *_tweens[i]; IsOurs(tween)) {
                visit(tween);
            }
        }
    }

    void Step(Phase phase) override {
        if (phase != Phase::Tweens) {
            return;
        }
        ForEachLiving([](TweenState& tween) {
            if (!tween.GetOptions().isPaused) {
                tween.Advance(tween.GetOptions().isUnscaled ? Time::UnscaledDelta() : Time::Delta());
            }
        });
        DropEnded();
    }

private:
    static bool IsOurs(TweenState& tween) { return !tween.GetOptions().isInSequence && tween.IsAlive(); }

    void DropEnded() {
        // What the callbacks captured is freed only once the list is whole again, since that may run any code.
        std::vector<std::shared_ptr<TweenState>> ended;
        for (std::shared_ptr<TweenState>& tween : _tweens) {
            // Tweens that joined a sequence leave here too, still held by their entry.
            if (!IsOurs(*tween)) {
                ended.push_back(std::move(tween));
            }
        }
        std::erase(_tweens, nullptr);
    }

    std::vector<std::shared_ptr<TweenState>> _tweens;
};

template <class Visit>
void ForEachTweenOf(const TweenTarget& target, Visit visit) {
    if (auto* system = FindPerEngine<TweenSystem>()) {
        system->ForEachLiving([&](TweenState& tween) {
            if (tween.GetOptions().tag == target) {
                visit(tween);
            }
        });
    }
}

}  // namespace

// The comparison also turns a duration that is not a number into 0.
TweenState::TweenState(const TweenTarget& target, float duration)
    : _options{.tag = target, .owners = {target}}, _duration(duration > 0.0f ? duration : 0.0f) {}

Tween TweenState::Start(std::shared_ptr<TweenState> state) {
    Tween handle(state);
    PerEngine<TweenSystem>().Add(std::move(state));
    return handle;
}

bool TweenState::IsAlive() const {
    return !_hasEnded && std::ranges::all_of(_options.owners, &TweenTarget::IsAlive);
}

float TweenState::TotalDuration() const {
    // The delay counts once, not per run: a delay of 1 and 3 runs of 2 seconds make 7.
    return IsEndless() ? Infinity : _options.delay + _duration * static_cast<float>(_options.loopCount);
}

void TweenState::Advance(float seconds) {
    GuardedPlayAt(_elapsed + seconds, Callbacks::Run);
}

void TweenState::Seek(float seconds) {
    // Without callbacks a seek to the end does not finish the tween. Its next advance does.
    GuardedPlayAt(_options.delay + std::max(0.0f, seconds), Callbacks::Skip);
}

void TweenState::Complete() {
    if (IsEndless()) {
        // An endless tween has no end to jump to.
        Kill();
    } else if (!std::exchange(_isCompleting, true)) {
        GuardedPlayAt(Infinity, Callbacks::Run);
    }
}

void TweenState::GuardedPlayAt(double elapsed, Callbacks callbacks) {
    const bool succeeded = Guarded([&] {
        if (PlayAt(elapsed, callbacks) && callbacks == Callbacks::Run && IsAlive()) {
            // Killed before the callback, so that code in it finds the tween ended and cannot
            // complete it again.
            Kill();
            CallOnComplete();
        }
    });
    // A tween that failed is stopped rather than played again at the next step.
    if (!succeeded) {
        Kill();
    }
}

// Plays the tween at a time counted from before the delay and returns whether it is over. It
// neither ends the tween nor calls its completion, which is up to the caller.
bool TweenState::PlayAt(double elapsed, Callbacks callbacks) {
    _elapsed = elapsed;
    const double played = elapsed - _options.delay;
    if (played < -TimeTolerance) {
        // Stepping back into the delay restores the start once, not at every step.
        if (!std::exchange(_isRewound, true)) {
            _run = 0.0;
            Rewind();
        }
        return false;
    }
    _isRewound = false;
    // Put off until the delay has passed, so that the start value is read then. Later runs do not
    // read it again.
    if (!std::exchange(_hasBegun, true)) {
        Begin();
    }

    const bool isOver = !IsEndless() && elapsed + TimeTolerance >= TotalDuration();
    double run = 0.0;
    float seconds = _duration;
    if (isOver) {
        run = _options.loopCount - 1;
    } else if (_duration > 0.0f) {
        // The index of the current run, from 0. With a duration of 2, a played time of 5 is run 2
        // at 1 second.
        run = std::floor(std::max(played, 0.0) / _duration);
        seconds = static_cast<float>(std::max(played - run * _duration, 0.0));
    }

    const bool isYoyo = _options.loopMode == LoopMode::Yoyo;
    // A yoyo entering an even run has just come backward to time 0, where the new run starts, so
    // it has no far end to show.
    if (std::exchange(_run, run) < run && !(isYoyo && std::fmod(run, 2.0) == 0.0)) {
        // Whatever lies at the very end of the run just left must not be missed.
        Show(_duration, callbacks);
        if (!isYoyo && IsAlive()) {
            Rewind();
        }
    }
    if (IsAlive()) {
        // Odd yoyo runs go backward: 0.5 seconds into run 1 of a 2 second tween shows 1.5. A yoyo
        // of 2 runs therefore ends at its start.
        Show(isYoyo && std::fmod(run, 2.0) == 1.0 ? _duration - seconds : seconds, callbacks);
    }
    return isOver;
}

void TweenState::CallOnComplete() {
    // A copy, since the callback may put another in its own place.
    if (const std::function<void()> callback = _options.onComplete) {
        callback();
    }
}

// Leaves _hasBegun alone, so Begin does not run again.
void TweenState::StartOver() {
    _elapsed = 0.0;
    _run = 0.0;
}

void KillTweens(const TweenTarget& target) {
    ForEachTweenOf(target, std::mem_fn(&TweenState::Kill));
}

void CompleteTweens(const TweenTarget& target) {
    ForEachTweenOf(target, std::mem_fn(&TweenState::Complete));
}

void RewindAndKillTweens(const TweenTarget& target) {
    ForEachTweenOf(target, [](TweenState& tween) {
        // Writes the start value, even for a tween still in its delay, which begins here.
        tween.Seek(0.0f);
        tween.Kill();
    });
}

void SetTweenCapacity(int tweens, int sequences) {
    // Tweens and sequences share one list, so the two counts are added.
    PerEngine<TweenSystem>().Reserve(CheckedCast<std::size_t>(CheckedAdd(tweens, sequences)));
}

}  // namespace switchback
