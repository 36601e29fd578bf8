#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tweens/tween.h"

namespace switchback {

enum class Callbacks { Skip, Run };

/// The timeline behind a `Tween` handle: delay, loops and lifetime. A subclass says what one run shows.
class TweenState {
public:
    /// Absorbs the rounding of summed frame times, so that a tween does not end a frame late.
    static constexpr float TimeTolerance = 1e-5f;

    struct Options {
        TweenTarget tag;
        std::vector<TweenTarget> owners;
        Easing easing = Ease::OutQuad;
        float delay = 0.0f;
        int loopCount = 1;
        LoopMode loopMode = LoopMode::Restart;
        bool isUnscaled = false;
        bool isPaused = false;
        bool isInSequence = false;
        std::function<void()> onComplete;
    };

    TweenState(const TweenTarget& target, float duration);
    virtual ~TweenState() = default;

    /// Hands a new tween to the engine, which steps it from the next tween phase on.
    static Tween Start(std::shared_ptr<TweenState> state);

    Options& GetOptions() { return _options; }
    bool IsAlive() const;
    bool IsEndless() const { return _options.loopCount < 0; }
    /// With its delay and all its loops.
    float TotalDuration() const;

    // These three log what the tween throws and end it.
    void Advance(float seconds);
    void Seek(float seconds);
    void Complete();

    void Kill() { _hasEnded = true; }

    /// Shows the moment `elapsed` seconds after the start of the delay. True when that is the end.
    bool PlayAt(double elapsed, Callbacks callbacks);
    void CallOnComplete();

protected:
    /// Reads the start values, once, before the first `Show`.
    virtual void Begin() {}
    /// Shows a moment within one run.
    virtual void Show(float seconds, Callbacks callbacks) = 0;
    /// Goes back to before the run's first moment.
    virtual void Rewind() { Show(0.0f, Callbacks::Skip); }

    /// Of one run.
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    float ProgressAt(float seconds) const { return _duration > 0.0f ? seconds / _duration : 1.0f; }
    void StartOver();

private:
    void GuardedPlayAt(double elapsed, Callbacks callbacks);

    Options _options;
    float _duration;
    double _elapsed = 0.0;
    double _run = 0.0;  ///< Counts from 0.
    bool _hasBegun = false;
    bool _isRewound = true;
    bool _isCompleting = false;
    bool _hasEnded = false;
};

}  // namespace switchback
