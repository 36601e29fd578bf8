#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <optional>

#include "engine/math/ray.h"
#include "engine/math/vector.h"

namespace switchback {

/// A box along the axes. Its faces count as inside.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static Bounds FromMinMax(Vector3 minimum, Vector3 maximum) {
        return {(minimum + maximum) * 0.5f, maximum - minimum};
    }

    /// Half the size.
    Vector3 Extents() const { return size * 0.5f; }
    Vector3 Min() const { return center - Extents(); }
    Vector3 Max() const { return center + Extents(); }

    bool Intersects(const Bounds& other) const;

    /// The point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;

    /// Grows just enough to hold the point or box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);

    /// The smallest box along the axes that holds this one after the transformation.
    Bounds Transformed(const glm::mat4& matrix) const;

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace switchback
