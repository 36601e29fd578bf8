#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/curve.h"

namespace switchback {

/// Mixes colours that each come and go by a curve over game time.
class ColorBlender {
public:
    struct ColorState {
        /// The weight this long after the start: the curve, stretched over the duration.
        float Evaluate(float time) const;

        switchback::Curve Curve;
        switchback::Color Color;
        float ClipLength = 0.0f;
        float Duration = 0.0f;
        double StartTime = 0.0;
    };

    /// A duration of 0 or less stands for the curve's own length.
    void Add(const Curve& curve, Color color, float duration);

    /// Adds the weighted mean of the colours that are still running; the alpha rises to the greatest weight.
    Color GetColor(Color colorIn);

    void Reset() { _colorStates.clear(); }

private:
    std::vector<ColorState> _colorStates;
};

}  // namespace switchback
