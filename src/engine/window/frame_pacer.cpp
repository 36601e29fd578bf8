#include "engine/window/frame_pacer.h"

#include <algorithm>
#include <utility>

namespace switchback {

namespace {

std::chrono::duration<double> FrameInterval(const DisplaySettings& display, int refreshRate) {
    const double refresh = 1.0 / std::max(refreshRate, 1);
    if (display.verticalSyncCount > 0) {
        return std::chrono::duration<double>(refresh * display.verticalSyncCount);
    }
    const double wanted = display.targetFrameRate > 0 ? 1.0 / display.targetFrameRate : 0.0;
    return std::chrono::duration<double>(std::max(refresh, wanted));
}

}  // namespace

float FramePacer::BeginFrame(Clock::time_point now, const DisplaySettings& display, int refreshRate) {
    const auto interval = std::chrono::round<Clock::duration>(FrameInterval(display, refreshRate));
    // Waking a little late must not add up, but after a slow frame there is nothing to catch up with.
    const bool isOnTime = now - _nextFrame < interval / 4;
    _nextFrame = (isOnTime ? _nextFrame : now) + interval;
    return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
}

}  // namespace switchback
