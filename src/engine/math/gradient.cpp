/*
 * Sorts colour keys by time and blends the two that surround the requested time.
 */
#include "engine/math/gradient.h"

#include <algorithm>

namespace switchback {

Gradient::Gradient(std::vector<GradientKey> keys) : _keys(std::move(keys)) {
    std::ranges::stable_sort(_keys, {}, &GradientKey::time);
}

Color Gradient::Evaluate(float time) const {
    if (_keys.empty()) {
        return Colors::White;
    }
    const auto next = std::ranges::upper_bound(_keys, time, {}, &GradientKey::time);
    if (next == _keys.begin()) {
        return next->color;
    }
    const GradientKey& previous = *(next - 1);
    if (next == _keys.end()) {
        return previous.color;
    }
    // The search leaves `previous` at or before `time` and `next` strictly after it, so keys that
    // share a time are never blended with each other.
    return Lerp(previous.color, next->color, InverseLerp(previous.time, next->time, time));
}

}  // namespace switchback
