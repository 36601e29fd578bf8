#include "sim/frame_times.h"

#include <algorithm>

namespace switchback {

void FrameTimes::Add(long microseconds) {
    ++_frames.at(SlotOf(microseconds));
    ++_count;
}

long FrameTimes::Percentile(double share) const {
    long count = 0;
    for (int slot = 0; slot < SlotCount; ++slot) {
        count += _frames[slot];
        if (count > 0 && static_cast<double>(count) >= share * static_cast<double>(_count)) {
            return MicrosecondsOf(slot);
        }
    }
    return 0;
}

int FrameTimes::SlotOf(long microseconds) {
    if (microseconds < ExactBelow) {
        return static_cast<int>(std::max(microseconds, 0L));
    }
    int decade = 0;
    long scale = 10;
    for (; microseconds / scale >= ExactBelow && decade < DecadeCount - 1; ++decade) {
        scale *= 10;
    }
    const long mantissa = std::min(microseconds / scale, ExactBelow - 1);
    return static_cast<int>(ExactBelow + decade * SlotsPerDecade + (mantissa - FirstMantissa));
}

long FrameTimes::MicrosecondsOf(int slot) {
    if (slot < ExactBelow) {
        return slot;
    }
    const int decade = static_cast<int>((slot - ExactBelow) / SlotsPerDecade);
    long scale = 10;
    for (int i = 0; i < decade; ++i) {
        scale *= 10;
    }
    return (FirstMantissa + (slot - ExactBelow) % SlotsPerDecade) * scale;
}

}  // namespace switchback
