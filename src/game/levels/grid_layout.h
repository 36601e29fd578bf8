#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/math/vector.h"

namespace switchback {

/// A rectangle of grid cells laid out row after row in a list. Any numbers are safe, as they may come from a save.
struct GridLayout {
    bool operator==(const GridLayout&) const = default;

    std::size_t CellCount() const {
        return size.x > 0 && size.y > 0 ? static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) : 0;
    }

    /// None outside the rectangle.
    std::optional<std::size_t> IndexOf(Vector2Int coordinates) const {
        const std::int64_t column = std::int64_t{coordinates.x} - min.x;
        const std::int64_t row = std::int64_t{coordinates.y} - min.y;
        if (column < 0 || column >= size.x || row < 0 || row >= size.y) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(row * size.x + column);
    }

    /// For an index below `CellCount`.
    Vector2Int CoordinatesOf(std::size_t index) const {
        const auto width = static_cast<std::size_t>(size.x);
        return min + Vector2Int(index % width, index / width);
    }

    Vector2Int min{0, 0};
    Vector2Int size{1, 1};
};

}  // namespace switchback
