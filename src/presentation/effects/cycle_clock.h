#pragma once

#include <cmath>

namespace switchback {

/// Tells how far a repeating effect is through its cycle, on whichever clock it is given the times of.
class CycleClock {
public:
    void Start(double startTime) { _startTime = startTime; }

    /// Moves on to the cycle that holds `now`. False when the first cycle is over and it does not loop.
    bool CatchUp(double now, float duration, bool loops) {
        if (now - _startTime <= duration) {
            return true;
        }
        if (loops && duration > 0.0f) {
            _startTime += duration * std::floor((now - _startTime) / duration);
        }
        return loops;
    }

    /// 0 for a cycle that takes no time.
    float Progress(double now, float duration) const {
        return duration > 0.0f ? static_cast<float>((now - _startTime) / duration) : 0.0f;
    }

private:
    double _startTime = 0.0;
};

}  // namespace switchback
