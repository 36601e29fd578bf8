#pragma once

#include <vector>

#include "engine/math/bounds.h"
#include "engine/navmesh/nav_mesh_source.h"
#include "engine/scene/layers.h"

namespace switchback {

class Transform;

/// What a level contributes to its navigation meshes.
struct LevelGeometry {
    std::vector<NavMeshSource> sources;
    Bounds bounds;  ///< Around the world's origin and the renderers on or under the colliders.
};

/// Gathers the solid colliders on the given layers as ground, leaving out obstacles, pits and what is marked ignored.
LevelGeometry CollectLevelGeometry(const Transform& root, LayerMask layers);

}  // namespace switchback
