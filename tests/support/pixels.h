#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace switchback {

/// Makes the screen small, and adds a main camera with a black background that looks along z from z = -10. It is
/// orthographic and takes in x and y from -5 to 5, so that `Snapshot` can name places in world units.
void AddFlatCamera();

/// The screen at the moment of making.
class Snapshot {
public:
    Snapshot();
    explicit Snapshot(std::shared_ptr<Texture> pixels) : _pixels(std::move(pixels)) {}

    /// x and y run from -5 to 5.
    Color At(float x, float y) const;

    /// Where the main camera shows this point of a flat world.
    Color AtWorld(Vector3 point) const;

    int Count(const Color& color) const;

private:
    std::shared_ptr<Texture> _pixels;
};

/// "#RRGGBBAA", each channel clamped and rounded; for messages and comparisons.
std::string FormatHexColor(Color color);

/// Compares red, green and blue.
testing::Matcher<Color> Shows(const Color& expected, float tolerance = 0.03f);

}  // namespace switchback
