#include "engine/render/detail/frustum.h"

#include <glm/matrix.hpp>

namespace switchback {

Frustum::Frustum(const Matrix4& worldToClip) {
    const Matrix4 rows = glm::transpose(worldToClip);
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] - rows[2], rows[3] + rows[2]};
}

void Frustum::OpenNearSide() {
    _planes.back() = Vector4(0.0f, 0.0f, 0.0f, 1.0f);
}

}  // namespace switchback
