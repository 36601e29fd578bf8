/*
 * Tests, grows and transforms axis-aligned boxes, mostly by way of their minimum and maximum
 * corners.
 */
#include "engine/math/bounds.h"

#include <algorithm>

#include "engine/math/matrix.h"

namespace switchback {

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 low = glm::max(Min(), other.Min());
    const Vector3 high = glm::min(Max(), other.Max());
    // Boxes that merely touch intersect, because the comparisons admit equality.
    return low.x <= high.x && low.y <= high.y && low.z <= high.z && IsFinite(other.center);
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return switchback::Min(switchback::Max(point, Min()), Max());
}

void Bounds::Encapsulate(Vector3 point) {
    Encapsulate({point, Vectors::Zero});
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(switchback::Min(Min(), other.Min()), switchback::Max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    // Each column's absolute contribution adds to the size: a 2 by 4 box turned 45 degrees about z
    // becomes about 4.24 wide and high.
    return {MultiplyPoint(matrix, center),
            Abs(Vector3(matrix[0]) * size.x) + Abs(Vector3(matrix[1]) * size.y) + Abs(Vector3(matrix[2]) * size.z)};
}

}  // namespace switchback
