/*
 * Makes an upright quad by taking the rectangle and the texture area at the same four fractions.
 */
#include "engine/widgets/graphics/widget_mesh.h"

#include <utility>

namespace switchback {

WidgetQuad MakeQuad(const Rect& rect, const Rect& uvs, std::shared_ptr<Texture> texture) {
    const auto corner = [&](float x, float y) { return WidgetVertex{rect.PointAt({x, y}), uvs.PointAt({x, y})}; };
    // Code that crops quads relies on corners 0 and 2 being opposite.
    return {.corners = {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, .texture = std::move(texture)};
}

}  // namespace switchback
