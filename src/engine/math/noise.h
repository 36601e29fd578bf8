#pragma once

namespace switchback {

/// Smooth gradient noise in 0..1 with features about one unit wide; 0.5 at whole coordinates. Always the same pattern.
float PerlinNoise(float x, float y);

}  // namespace switchback
