#pragma once

#include "engine/math/matrix.h"
#include "engine/render/mesh.h"

namespace switchback {

class Material;
class PropertyBlock;
class Texture;
struct StaticBatch;

/// One draw call. What it points to lasts until the picture is finished.
struct DrawItem {
    const Mesh* mesh = nullptr;
    MeshPart part;
    const Material* material = nullptr;
    const PropertyBlock* overrides = nullptr;
    const Texture* texture = nullptr;  ///< Replaces the material's main texture.
    Matrix4 toWorld;
    bool receivesShadows = false;
    bool isOnScreen = false;             ///< Neither bent nor hidden by the world.
    const StaticBatch* batch = nullptr;  ///< The static batch that it draws, if it draws one.
    std::uint32_t query = 0;             ///< The name of a GL query that counts its pixels, or 0.

    int queue = 0;
    int sortingOrder = 0;
    float distance = 0.0f;
};

}  // namespace switchback
