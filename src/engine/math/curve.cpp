/*
 * Evaluates a curve by wrapping the time into the range of the keys, finding the two keys around
 * it and running a cubic between them. The constructor sorts the keys, and the binary search in
 * `Evaluate` relies on that order.
 */
#include "engine/math/curve.h"

#include <algorithm>

#include "engine/math/scalar.h"

namespace switchback {
namespace {

// `time` lies at or after `from` and strictly before `to`, so the span is above zero.
float Interpolate(const CurveKey& from, const CurveKey& to, float time) {
    if (std::isinf(from.outSlope) || std::isinf(to.inSlope)) {
        return from.value;
    }
    // With keys (0, 0) and (1, 1) and level slopes, t = 0.25 gives a bulge of -0.5 and a value of
    // 0.25 - 0.1875 * 0.5 = 0.15625.
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to.value - from.value;
    // A straight line plus the bulge that the two slopes give it; straight pieces stay exact this way.
    const float bulge = (1.0f - t) * (from.outSlope * span - rise) - t * (to.inSlope * span - rise);
    return from.value + rise * t + t * (1.0f - t) * bulge;
}

}  // namespace

Curve::Curve(std::vector<CurveKey> keys, CurveWrap wrap) : _keys(std::move(keys)), _wrap(wrap) {
    // Stable, so keys at the same time keep their given order and make a jump there.
    std::ranges::stable_sort(_keys, {}, &CurveKey::time);
}

Curve Curve::Constant(float startTime, float endTime, float value) {
    return Linear(startTime, value, endTime, value);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = startTime == endTime ? 0.0f : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    time = WrapTime(time);
    const auto next = std::ranges::upper_bound(_keys, time, {}, &CurveKey::time);
    if (next == _keys.begin()) {
        return next->value;
    }
    return next == _keys.end() ? _keys.back().value : Interpolate(*(next - 1), *next, time);
}

// Needs at least one key. With keys from 1 to 3, time 3.5 loops to 1.5 and ping-pongs to 2.5.
float Curve::WrapTime(float time) const {
    if (_wrap == CurveWrap::Clamp) {
        return time;
    }
    const float start = _keys.front().time;
    const float span = EndTime() - start;
    return start + (_wrap == CurveWrap::Loop ? Repeat(time - start, span) : PingPong(time - start, span));
}

}  // namespace switchback
