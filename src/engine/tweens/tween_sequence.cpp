/*
 * Runs several tweens on one timeline by making the sequence a tween itself. Adding a tween takes
 * it from the system's own stepping and gives it a start time. From then on SequenceState::Show
 * plays it at the sequence's time less that start. Forward play runs callbacks when asked to,
 * while backward play is silent. Pauses and calls are entries too, made from a PauseState.
 */
#include "engine/tweens/tween_sequence.h"

#include <algorithm>
#include <deque>

#include "engine/scene/errors.h"
#include "engine/tweens/tween_state.h"

namespace switchback {
namespace {

/// Takes time and shows nothing.
class PauseState : public TweenState {
public:
    using TweenState::TweenState;

protected:
    void Show(float /*seconds*/, Callbacks /*callbacks*/) override {}
};

class SequenceState : public TweenState {
public:
    // Starts with no length and grows with each Insert. A sequence still empty at its first step
    // is over at once.
    explicit SequenceState(const TweenTarget& target) : TweenState(target, 0.0f) {}

    void Add(std::shared_ptr<TweenState> tween) { Insert(std::move(tween), Duration()); }

    void AddAlongside(std::shared_ptr<TweenState> tween) {
        // Uses the start of the last entry, which may be a pause or a call. The next Add still
        // waits for the longest entry so far.
        Insert(std::move(tween), _entries.empty() ? 0.0f : _entries.back().start);
    }

    TweenState& AddPause(float seconds) {
        Add(std::make_shared<PauseState>(GetOptions().tag, seconds));
        return *_entries.back().tween;
    }

protected:
    void Show(float seconds, Callbacks callbacks) override {
        if (seconds < _position) {
            PlayBackTo(seconds);
            return;
        }
        _position = seconds;
        // Summing the starts rounds, so the very end is asked for as such.
        const double until = seconds >= Duration() ? Infinity : seconds;
        // The size is read anew and IsAlive is asked each time, because a callback may add entries
        // or kill the sequence.
        for (std::size_t i = 0; i < _entries.size() && IsAlive(); ++i) {
            Entry& entry = _entries[i];
            // PlayAt can run callbacks that play this sequence again, so isOver is tested once
            // more afterwards to keep the completion from being called twice. A silent seek marks
            // the entry without a call.
            if (!entry.isOver && entry.tween->IsAlive() && entry.tween->PlayAt(until - entry.start, callbacks) &&
                !std::exchange(entry.isOver, true) && callbacks == Callbacks::Run) {
                entry.tween->CallOnComplete();
            }
        }
    }

    // Before every start, so each living entry gets a negative time and goes back to its own
    // start.
    void Rewind() override { PlayBackTo(-1.0f); }

private:
    struct Entry {
        std::shared_ptr<TweenState> tween;
        float start = 0.0f;
        bool isOver = false;
    };

    void Insert(std::shared_ptr<TweenState> tween, float start) {
        if (!tween) {
            return;
        }
        // An endless tween would leave no time for the next entry, one in two sequences would be
        // played by both, and a sequence in itself would recurse. All are refused before anything
        // is changed.
        if (tween->IsEndless() || tween->GetOptions().isInSequence || tween.get() == this) {
            throw ArgumentError("A sequence takes only tweens that end and are in no other sequence.");
        }
        // Makes the system skip this tween and drop it from its list. The entry then keeps it in
        // memory.
        tween->GetOptions().isInSequence = true;
        // Length, delay and loops count as they are now. Changing them later does not shift the
        // entries that follow.
        SetDuration(std::max(Duration(), start + tween->TotalDuration()));
        _entries.push_back({std::move(tween), start});
    }

    /// Last entry first, so that the earliest tween of a value has the final word.
    void PlayBackTo(float seconds) {
        _position = seconds;
        for (std::size_t i = _entries.size(); i-- > 0;) {
            Entry& entry = _entries[i];
            // Entries that ended by then stay as they are. With entries at 0..1 and 1..3, going
            // back to 2 plays only the second, at its time 1.
            if (entry.tween->IsAlive() && seconds < entry.start + entry.tween->TotalDuration()) {
                entry.isOver = entry.tween->PlayAt(seconds - entry.start, Callbacks::Skip);
            }
        }
    }

    std::deque<Entry> _entries;  ///< A callback may add to it while an entry is in use.
    float _position = 0.0f;
};

SequenceState& AsSequence(const std::shared_ptr<TweenState>& state) {
    return static_cast<SequenceState&>(*state);
}

}  // namespace

TweenSequence::TweenSequence(const TweenTarget& target)
    : Tween(TweenState::Start(std::make_shared<SequenceState>(target))) {}

TweenSequence TweenSequence::Add(const Tween& tween) const {
    if (const auto state = LivingState()) {
        AsSequence(state).Add(tween.LivingState());
    } else {
        // Without a sequence to join, the tween would otherwise run on its own.
        tween.Kill();
    }
    return *this;
}

TweenSequence TweenSequence::AddAlongside(const Tween& tween) const {
    if (const auto state = LivingState()) {
        AsSequence(state).AddAlongside(tween.LivingState());
    } else {
        tween.Kill();
    }
    return *this;
}

TweenSequence TweenSequence::AddPause(float seconds) const {
    if (const auto state = LivingState()) {
        AsSequence(state).AddPause(seconds);
    }
    return *this;
}

TweenSequence TweenSequence::AddCall(std::function<void()> callback) const {
    if (const auto state = LivingState()) {
        // A call is a pause of no length whose completion is the callback. An entry added next
        // starts at the same time but is played after it.
        AsSequence(state).AddPause(0.0f).GetOptions().onComplete = std::move(callback);
    }
    return *this;
}

}  // namespace switchback
