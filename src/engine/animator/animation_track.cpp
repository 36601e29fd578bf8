/*
 * Finds a track's value at a given time and blends pairs of values, holding the first and last
 * keys beyond the ends.
 */
#include "engine/animator/animation_track.h"

#include <algorithm>

namespace switchback {

Vector4 AnimationTrack::Sample(float time) const {
    // Counts the keys at or before `time`: with keys at 0, 1 and 2, time 1 gives 2, so the key at
    // 1 starts the span. The two times of a span therefore differ.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
    if (next == 0) {
        return values.front();
    }
    if (next == times.size() || !ease) {
        return values[next - 1];
    }
    const float t = InverseLerp(times[next - 1], times[next], time);
    return BlendValues(channel.property, values[next - 1], values[next],
                       ease == Ease::Linear ? t : Easing(*ease).Evaluate(t));
}

Vector4 BlendValues(AnimatedProperty property, Vector4 from, Vector4 to, float t) {
    if (property != AnimatedProperty::Rotation) {
        return LerpUnclamped(from, to, t);
    }
    // A quaternion and its negative are the same rotation; a negative dot product marks the longer
    // way. The lerp shortens the result, hence the normalizing.
    return Normalized(LerpUnclamped(from, Dot(from, to) < 0.0f ? -to : to, t));
}

}  // namespace switchback
