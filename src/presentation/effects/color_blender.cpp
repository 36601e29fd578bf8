/*
 * Keeps a list of timed colours and blends those still running into a base colour. Reading the
 * blend also drops the expired ones, so no separate update is needed.
 */
#include "presentation/effects/color_blender.h"

#include "engine/scene/time.h"

namespace switchback {

float ColorBlender::ColorState::Evaluate(float time) const {
    // With a 2 s curve over a duration of 4 s, time 1 reads the curve at 0.5.
    return Curve.Evaluate(InverseLerp(0.0f, Duration, time) * ClipLength);
}

void ColorBlender::Add(const Curve& curve, Color color, float duration) {
    _colorStates.push_back({curve, color, curve.EndTime(), duration > 0.0f ? duration : curve.EndTime(), Time::Now()});
}

Color ColorBlender::GetColor(Color colorIn) {
    constexpr float LeastTotalWeight = 0.001f;
    const auto age = [](const ColorState& state) { return static_cast<float>(Time::Now() - state.StartTime); };
    std::erase_if(_colorStates, [&](const ColorState& state) { return age(state) > state.Duration; });

    Color result = colorIn;
    Color weightedSum;
    float totalWeight = 0.0f;
    for (const ColorState& state : _colorStates) {
        const float weight = state.Evaluate(age(state));
        result.a = std::max(result.a, weight);
        weightedSum += state.Color.WithAlpha(0.0f) * weight;
        totalWeight += weight;
    }
    // Dividing by the total makes a lone colour count in full even at weight 0.1; near zero the
    // division is skipped.
    return totalWeight < LeastTotalWeight ? result : result + weightedSum / totalWeight;
}

}  // namespace switchback
