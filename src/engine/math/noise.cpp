/*
 * Computes gradient noise: each whole-numbered corner gets a fixed pseudo-random slope, and the
 * heights that the four corners around a point give it are blended smoothly.
 */
#include "engine/math/noise.h"

#include <array>

#include "engine/math/vector.h"

namespace switchback {
namespace {

constexpr std::uint32_t Period = 256;
constexpr float Diagonal = 0.70710678f;
constexpr std::array<Vector2, 8> Slopes{{{1.0f, 0.0f},
                                         {Diagonal, Diagonal},
                                         {0.0f, 1.0f},
                                         {-Diagonal, Diagonal},
                                         {-1.0f, 0.0f},
                                         {-Diagonal, -Diagonal},
                                         {0.0f, -1.0f},
                                         {Diagonal, -Diagonal}}};

Vector2 SlopeAt(std::uint32_t x, std::uint32_t y) {
    // The remainder makes corner 256 the same as corner 0, so the pattern repeats without a seam.
    std::uint32_t hash = x % Period + Period * (y % Period) + 1;
    for (int round = 0; round < 2; ++round) {
        hash *= 0x9E3779B1u;
        hash ^= hash >> 15;
    }
    return Slopes[hash % Slopes.size()];
}

float Fade(float t) {
    // Slope and curvature are zero at 0 and 1, so neighbouring cells join without creases.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

}  // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return 0.5f;
    }
    const Vector2 point(Repeat(x, Period), Repeat(y, Period));
    const Vector2Int cell(point);
    const Vector2 inside = point - Vector2(cell);
    const auto corner = [&](int dx, int dy) {
        // The offset from a corner to itself is zero, which makes the height at whole coordinates
        // 0.
        return Dot(SlopeAt(cell.x + dx, cell.y + dy), inside - Vector2(dx, dy));
    };
    const float across = Fade(inside.x);
    const float height = LerpUnclamped(LerpUnclamped(corner(0, 0), corner(1, 0), across),
                                       LerpUnclamped(corner(0, 1), corner(1, 1), across), Fade(inside.y));
    // Four slopes pointing at the cell's centre give at most 0.7071 there; times `Diagonal` that
    // is 0.5, so the result fills 0..1.
    return Clamp01(0.5f + height * Diagonal);
}

}  // namespace switchback
