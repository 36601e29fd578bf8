#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace switchback {

class Texture;

struct WidgetVertex {
    Vector2 position;
    Vector2 uv;
};

/// Four corners, going round. A triangle repeats its last corner.
struct WidgetQuad {
    std::array<WidgetVertex, 4> corners;
    Color color = Colors::White;
    bool keepsOwnColor = false;  ///< Takes only the alpha of the graphic's colour.
    bool isGlyph = false;        ///< Its texels are meant to fall on whole rows of pixels.
    std::shared_ptr<Texture> texture;
};

/// What a graphic draws, back to front, in its rectangle's own space.
using WidgetMesh = std::vector<WidgetQuad>;

inline constexpr Rect WholeTexture{0.0f, 0.0f, 1.0f, 1.0f};

/// Corners from the bottom left, clockwise.
WidgetQuad MakeQuad(const Rect& rect, const Rect& uvs, std::shared_ptr<Texture> texture);

}  // namespace switchback
