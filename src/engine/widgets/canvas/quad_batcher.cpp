/*
 * Collects quads into one mesh, split into batches that share a texture and material. Add places a
 * quad in canvas space, snaps glyphs to pixel rows, cuts the quad to its clip and appends what
 * remains as triangles.
 */
#include "engine/widgets/canvas/quad_batcher.h"

namespace switchback {
namespace {

struct Corner {
    Vector3 position;
    Vector2 uv;
};

/// A quad gains at most one corner from each side of a mask.
struct Polygon {
    // Four corners of the quad and one more for each of the four cuts.
    std::array<Corner, 8> corners;
    std::size_t count = 0;

    void Add(const Corner& corner) {
        if (count < corners.size()) {
            corners[count++] = corner;
        }
    }
};

/// The part of the polygon on the `side` (1 or -1) of `limit` along one axis.
Polygon Cut(const Polygon& polygon, int axis, float limit, float side) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Corner& from = polygon.corners[i];
        const Corner& to = polygon.corners[(i + 1) % polygon.count];
        const float fromDepth = (from.position[axis] - limit) * side;
        const float toDepth = (to.position[axis] - limit) * side;
        if (fromDepth >= 0.0f) {
            kept.Add(from);
        }
        // Strictly below zero, so a corner right on the limit is kept once and not added again as
        // a crossing.
        if (fromDepth * toDepth < 0.0f) {
            // For an edge from 0 to 10 cut at 4, the depths are -4 and 6 and t is 0.4; the texture
            // coordinates are cut at the same share.
            const float t = fromDepth / (fromDepth - toDepth);
            kept.Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
        }
    }
    return kept;
}

Polygon Place(const WidgetQuad& quad, const QuadPlacement& placement) {
    Polygon polygon;
    for (const WidgetVertex& vertex : quad.corners) {
        polygon.Add({MultiplyPoint(placement.toCanvas, Vector3(vertex.position, 0.0f)), vertex.uv});
    }
    if (quad.isGlyph && placement.pixelHeight) {
        const float row = (polygon.corners[0].position.y - placement.screenBottom) / *placement.pixelHeight;
        // Off the half, where rounding errors would send the letters of one line different ways.
        constexpr float RoundingBias = 0.52f;
        // One shift for the whole glyph keeps its shape. With pixels 0.5 high and the first corner
        // at row 20.4, it moves down by 0.2 units to row 20. This precedes clipping, so the mask's
        // edge stays where it is.
        const float shift = (std::floor(row + RoundingBias) - row) * *placement.pixelHeight;
        for (Corner& corner : polygon.corners) {
            corner.position.y += shift;
        }
    }
    if (placement.clip) {
        for (const int axis : {0, 1}) {
            polygon =
                Cut(Cut(polygon, axis, placement.clip->Min()[axis], 1.0f), axis, placement.clip->Max()[axis], -1.0f);
        }
    }
    return polygon;
}

}  // namespace

void QuadBatcher::Clear() {
    _mesh.Edit().Clear();
    _batches.clear();
}

void QuadBatcher::Add(const WidgetQuad& quad, Color color, const QuadPlacement& placement) {
    const Polygon polygon = Place(quad, placement);
    // Nothing with an area is left inside the clip, so no batch is opened either.
    if (polygon.count < 3) {
        return;
    }
    MeshData& data = _mesh.Edit();
    // Looks at the last batch only, since joining an earlier one would change what covers what:
    // textures A, B, A make three batches.
    if (_batches.empty() || _batches.back().texture != quad.texture || _batches.back().material != placement.material) {
        _batches.push_back({{static_cast<std::uint32_t>(data.indices.size()), 0}, placement.material, quad.texture});
    }

    const auto first = static_cast<std::uint32_t>(data.positions.size());
    for (std::uint32_t i = 0; i < polygon.count; ++i) {
        data.positions.push_back(polygon.corners[i].position);
        data.uvs.push_back(polygon.corners[i].uv);
        data.colors.push_back(color);
        // From the third corner on, each closes a triangle with the first corner and the one
        // before. Five corners give three triangles and nine indices; the fan works because a cut
        // quad stays convex.
        if (i >= 2) {
            data.indices.insert(data.indices.end(), {first, first + i - 1, first + i});
            _batches.back().part.indexCount += 3;
        }
    }
}

}  // namespace switchback
