#pragma once

#include <string>

#include "engine/math/color.h"

/// The one-letter functions return the colour with that channel replaced. Hue, saturation and value run from 0 to 1.
namespace switchback::ColorExtender {

constexpr Color R(Color color, float r) {
    return {r, color.g, color.b, color.a};
}
constexpr Color G(Color color, float g) {
    return {color.r, g, color.b, color.a};
}
constexpr Color B(Color color, float b) {
    return {color.r, color.g, b, color.a};
}
constexpr Color A(Color color, float a) {
    return color.WithAlpha(a);
}

Color H(Color color, float h);
Color S(Color color, float s);
Color V(Color color, float v);

struct Hsva {
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
    float a = 0.0f;
};

Hsva ToHSV(Color color);
/// A value above 1 gives a colour brighter than white.
Color FromHSV(float h, float s, float v, float a = 1.0f);

/// "#RRGGBBAA". Channels are cut off, not rounded or clamped: one outside 0..1 takes more than two digits.
std::string ToHex(Color color, bool includeHash = true);

}  // namespace switchback::ColorExtender
