#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/math/vector.h"

namespace switchback {

/// Square cells over a rectangle of the ground plane, numbered row by row.
struct GroundGrid {
    /// The fewest cells of `size` that cover the box from `min` to `max`.
    static GroundGrid Covering(const Vector3& min, const Vector3& max, float size) {
        const auto count = [size](float length) { return std::max(1, static_cast<int>(std::ceil(length / size))); };
        return {min, size, count(max.x - min.x), count(max.z - min.z)};
    }

    int CellCount() const { return columns * rows; }

    /// The cell's corner with the least x and z.
    Vector3 Corner(int cell) const { return origin + Vector3(cell % columns, 0.0f, cell / columns) * cellSize; }

    /// Calls `visit(cell)` for every cell that the box from `min` to `max` touches.
    template <typename Visit>
    void ForCellsTouching(const Vector3& min, const Vector3& max, Visit visit) const {
        const Vector3 first = glm::max(glm::floor((min - origin) / cellSize), 0.0f);
        const Vector3 last = glm::min(glm::floor((max - origin) / cellSize), Vector3(columns - 1, 0.0f, rows - 1));
        // Written this way round so that a box that is not a number touches nothing.
        if (!(first.x <= last.x && first.z <= last.z)) {
            return;
        }
        for (int row = static_cast<int>(first.z); row <= static_cast<int>(last.z); ++row) {
            for (int column = static_cast<int>(first.x); column <= static_cast<int>(last.x); ++column) {
                visit(row * columns + column);
            }
        }
    }

    Vector3 origin{0.0f};
    float cellSize = 1.0f;
    int columns = 0;
    int rows = 0;
};

}  // namespace switchback
