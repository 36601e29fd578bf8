/*
 * Holds gravity and, for each layer, the layers it meets.
 */
#pragma once

#include <array>

#include "engine/math/vector.h"
#include "engine/scene/layers.h"

namespace switchback {

/// What content/data/physics.json says.
struct PhysicsSettings {
    static PhysicsSettings Load();

    // A layer outside the full mask meets nothing, and the matrix is not indexed with it.
    LayerMask LayersMetBy(int layer) const {
        return LayerMask::Everything().Contains(layer) ? matrix[layer] : LayerMask();
    }

    Vector3 gravity;
    std::array<LayerMask, Layers::Count> matrix;  ///< Symmetric.
};

}  // namespace switchback
