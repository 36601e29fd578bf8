/*
 * Builds the quads for fitted, sliced and partly filled images and appends them to a widget mesh.
 * The fills work in fractions of an upright quad: a direction and an amount become either one
 * cropped part or a fan of triangles round the middle. Position and uv are interpolated by the
 * same fraction, so a fill crops the picture and does not squeeze it. Slicing pairs two sets of
 * cuts, one in the rectangle and one in the texture, into a grid of three by three cells.
 */
#include "engine/widgets/graphics/image_shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"

namespace switchback {
namespace {

// With eight sectors the corners of the square fall on sector borders, at 1/8, 3/8 and so on, so
// the outer edge of each triangle lies along a single side.
constexpr int RadialSectors = 8;

WidgetVertex VertexAt(const WidgetQuad& quad, Vector2 fraction) {
    // Corners 0 and 2 are opposite each other, which is enough to interpolate only while the quad
    // is upright.
    const WidgetVertex& low = quad.corners[0];
    const WidgetVertex& high = quad.corners[2];
    return {low.position + (high.position - low.position) * fraction, low.uv + (high.uv - low.uv) * fraction};
}

void AddPart(WidgetMesh& mesh, const WidgetQuad& whole, Vector2 low, Vector2 high) {
    // Copying `whole` first carries over its colour, flags and texture; only the corners are
    // replaced.
    mesh.emplace_back(whole).corners = {VertexAt(whole, low), VertexAt(whole, {low.x, high.y}), VertexAt(whole, high),
                                        VertexAt(whole, {high.x, low.y})};
}

/// Where a clock hand that has gone `turns` round meets the edge of the unit square.
Vector2 EdgePoint(float turns) {
    // Sine for x and cosine for y make zero turns point up and positive turns run clockwise: 0.25
    // turns gives (1, 0).
    const Vector2 hand(std::sin(turns * 2.0f * Pi), std::cos(turns * 2.0f * Pi));
    // Dividing by the larger component stretches the hand to the edge: at 0.125 turns both are
    // about 0.707, which gives the corner (1, 1).
    return Vector2(0.5f) + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

// `whole` must not be an element of `mesh`, because appending can move the elements while the loop
// still reads it. An amount of 0.3 covers 2.4 sectors, so three are added and the last one ends at
// 0.3 instead of 0.375.
void AddSectors(WidgetMesh& mesh, const WidgetQuad& whole, float amount, float sense) {
    for (int sector = 0; static_cast<float>(sector) < amount * RadialSectors; ++sector) {
        const float from = static_cast<float>(sector) / RadialSectors;
        const float to = std::min(from + 1.0f / RadialSectors, amount);
        const WidgetVertex end = VertexAt(whole, EdgePoint(to * sense));
        mesh.emplace_back(whole).corners = {VertexAt(whole, Vector2(0.5f)), VertexAt(whole, EdgePoint(from * sense)),
                                            end, end};
    }
}

}  // namespace

Rect FitAspect(const Rect& rect, Vector2 shape) {
    // A shape without area has no aspect to keep and would lead to a division by zero.
    if (shape.x <= 0.0f || shape.y <= 0.0f) {
        return rect;
    }
    // The tighter axis decides: a 50 by 50 shape in a 200 by 100 rectangle scales by 2, so `half`
    // is (50, 50).
    const Vector2 half = shape * (std::min(rect.width / shape.x, rect.height / shape.y) / 2.0f);
    return Rect::FromMinMax(rect.Center() - half, rect.Center() + half);
}

void AddSliced(WidgetMesh& mesh, const Rect& rect, const Sprite& sprite, float borderScale) {
    const Vector2 low(sprite.Border().left, sprite.Border().bottom);
    const Vector2 high(sprite.Border().right, sprite.Border().top);
    for (const int axis : {0, 1}) {
        if (low[axis] + high[axis] > 0.0f) {
            // Both axes lower the same scale, which keeps the border even. Borders of 20 and 20 in
            // a width of 30 allow at most 0.75.
            borderScale = std::min(borderScale, rect.Size()[axis] / (low[axis] + high[axis]));
        }
    }

    const Rect& uvs = sprite.Uvs();
    const std::array<Vector2, 4> cuts = {rect.Min(), rect.Min() + low * borderScale, rect.Max() - high * borderScale,
                                         rect.Max()};
    // The texture cuts ignore `borderScale`, so a shrunken border still shows all of its texels.
    const std::array<Vector2, 4> uvCuts = {uvs.Min(), uvs.PointAt(low / sprite.Size()),
                                           uvs.PointAt(1.0f - high / sprite.Size()), uvs.Max()};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vector2, 4>& at) {
                return Rect::FromMinMax({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            // Cells without area, such as those on a side that has no border, add no quad.
            if (!cell(cuts).IsEmpty()) {
                mesh.push_back(MakeQuad(cell(cuts), cell(uvCuts), sprite.GetTexture()));
            }
        }
    }
}

void AddFilled(WidgetMesh& mesh, const WidgetQuad& whole, FillDirection direction, float amount) {
    // Written as a negation so that NaN is turned away along with zero and negative amounts.
    if (!(amount > 0.0f)) {
        return;
    }
    amount = std::min(amount, 1.0f);
    switch (direction) {
        case FillDirection::Right:
            return AddPart(mesh, whole, {0.0f, 0.0f}, {amount, 1.0f});
        case FillDirection::Left:
            // The part stays against the right edge and grows leftwards: 0.25 keeps the fractions
            // 0.75 to 1.
            return AddPart(mesh, whole, {1.0f - amount, 0.0f}, {1.0f, 1.0f});
        case FillDirection::Up:
            return AddPart(mesh, whole, {0.0f, 0.0f}, {1.0f, amount});
        case FillDirection::Down:
            return AddPart(mesh, whole, {0.0f, 1.0f - amount}, {1.0f, 1.0f});
        case FillDirection::Clockwise:
            return AddSectors(mesh, whole, amount, 1.0f);
        case FillDirection::CounterClockwise:
            return AddSectors(mesh, whole, amount, -1.0f);
    }
}

}  // namespace switchback
