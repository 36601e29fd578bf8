#pragma once

#include <array>

namespace switchback {

/// How long frames took, to three significant figures, in a fixed amount of memory: a run of many hours must not
/// grow the heap that it watches.
class FrameTimes {
public:
    void Add(long microseconds);

    /// The time within which `share` of the frames ran, in microseconds; 0 before the first frame.
    long Percentile(double share) const;

private:
    /// Below this, every microsecond has a slot of its own; above it, each decade has as many slots.
    static constexpr long ExactBelow = 1000;
    /// Past a thousand seconds frames are not told apart.
    static constexpr int DecadeCount = 6;
    static constexpr long FirstMantissa = ExactBelow / 10;
    static constexpr long SlotsPerDecade = ExactBelow - FirstMantissa;
    static constexpr int SlotCount = ExactBelow + DecadeCount * SlotsPerDecade;

    static int SlotOf(long microseconds);
    static long MicrosecondsOf(int slot);

    std::array<long, SlotCount> _frames{};
    long _count = 0;
};

}  // namespace switchback
