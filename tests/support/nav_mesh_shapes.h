#pragma once

#include "engine/navmesh/nav_mesh_source.h"

namespace switchback {

inline NavMeshSource Block(Vector3 center, Vector3 size, Quaternion rotation = IdentityRotation, int area = 0) {
    return NavMeshSource::Box(ComposeMatrix(center, rotation, Vectors::One), size, area);
}

/// With its top at the height of `center`.
inline NavMeshSource Floor(Vector3 center, float width, float depth) {
    return Block(center + Vectors::Down * 0.5f, {width, 1.0f, depth});
}

}  // namespace switchback
