#pragma once

#include <optional>
#include <span>

#include "engine/render/mesh.h"

namespace switchback {

struct RibbonPoint {
    Vector3 position;
    float width = 0.0f;
    Color color;
};

/// Adds a strip along the points, with mitred corners and u running along it. It lies across `normal`, or, without
/// one, turns towards `eye`.
void AddRibbon(MeshData& mesh, std::span<const RibbonPoint> points, bool isClosed, Vector3 eye,
               std::optional<Vector3> normal = std::nullopt);

}  // namespace switchback
