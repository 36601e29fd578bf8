/*
 * Defines the colour value type with its arithmetic, named constants and blending, and declares
 * the conversions to and from HSV and hexadecimal text. The operators and blends work channel by
 * channel and return new values, and the compound assignments are built on them. No arithmetic
 * here clamps a channel, so results can leave 0..1.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/math/vector.h"

namespace switchback {

/// Channels are nominally 0..1 and alpha is not premultiplied. `Color{}` is transparent black; `Color{r, g, b}` is
/// opaque. Arithmetic works on all four channels.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
    // Explicit, so a vector does not turn into a colour unnoticed; x, y, z, w become r, g, b, a.
    constexpr explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

    constexpr Vector3 Rgb() const { return {r, g, b}; }
    constexpr Vector4 Rgba() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    // Tints channel by channel: white leaves the other colour unchanged, and two half-transparent
    // colours give alpha 0.25.
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Alpha is scaled too: `White * 0.5f` is a half-transparent grey. `WithAlpha` restores the
    // opacity where only the brightness should change.
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    friend constexpr Color operator*(float k, Color x) { return x * k; }
    friend constexpr Color operator/(Color x, float k) { return {x.r / k, x.g / k, x.b / k, x.a / k}; }
    constexpr Color& operator+=(Color other) { return *this = *this + other; }
    constexpr Color& operator*=(Color other) { return *this = *this * other; }
};

namespace Colors {
inline constexpr Color Clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Black{0.0f, 0.0f, 0.0f};
inline constexpr Color Gray{0.5f, 0.5f, 0.5f};
inline constexpr Color White{1.0f, 1.0f, 1.0f};
inline constexpr Color Red{1.0f, 0.0f, 0.0f};
inline constexpr Color Green{0.0f, 1.0f, 0.0f};
inline constexpr Color Blue{0.0f, 0.0f, 1.0f};
inline constexpr Color Cyan{0.0f, 1.0f, 1.0f};
inline constexpr Color Yellow{1.0f, 1.0f, 0.0f};
}  // namespace Colors

// A `t` outside 0..1 runs past the ends. As alpha is not premultiplied, halfway from `Clear` to
// `White` is (0.5, 0.5, 0.5, 0.5), a grey rather than a fainter white.
constexpr Color LerpUnclamped(Color from, Color to, float t) {
    return from + (to - from) * t;
}
constexpr Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr bool Approximately(Color a, Color b) {
    return Approximately(a.Rgba(), b.Rgba());
}

/// All in 0..1; hue 0 is red.
struct Hsv {
    // A fraction of a full turn: green is 1/3 and blue is 2/3.
    float hue = 0.0f;
    float saturation = 0.0f;
    float value = 0.0f;
};

// Alpha is dropped, so a round trip has to hand it to `FromHsv` separately.
Hsv ToHsv(Color color);

/// The hue wraps round.
Color FromHsv(Hsv hsv, float alpha = 1.0f);

/// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA"; the hash is optional.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace switchback
