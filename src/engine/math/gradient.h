#pragma once

#include <vector>

#include "engine/math/color.h"

namespace switchback {

struct GradientKey {
    float time = 0.0f;  ///< 0..1.
    Color color;

    friend bool operator==(const GradientKey&, const GradientKey&) = default;
};

/// An authored run of colours, blended linearly between keys and held beyond the outer ones.
class Gradient {
public:
    Gradient() = default;
    explicit Gradient(std::vector<GradientKey> keys);
    Gradient(Color from, Color to) : _keys{{0.0f, from}, {1.0f, to}} {}

    /// White for a gradient without keys.
    Color Evaluate(float time) const;

    friend bool operator==(const Gradient&, const Gradient&) = default;

private:
    std::vector<GradientKey> _keys;
};

}  // namespace switchback
