#pragma once

#include <chrono>

#include "engine/device/screen.h"

namespace switchback {

/// Spaces frames by the game's wishes, and never closer than the display shows them.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point now) : _lastFrame(now), _nextFrame(now) {}

    /// Gives the seconds since the previous frame began, and settles when the next one may.
    float BeginFrame(Clock::time_point now, const DisplaySettings& display, int refreshRate);

    Clock::time_point NextFrameTime() const { return _nextFrame; }

private:
    Clock::time_point _lastFrame;
    Clock::time_point _nextFrame;
};

}  // namespace switchback
