#pragma once

#include "engine/math/matrix.h"
#include "engine/render/mesh.h"

namespace switchback {

class Material;
class PropertyBlock;
class Texture;

/// One draw call. What it points to lasts until the picture is finished.
struct DrawItem {
    const Mesh* mesh = nullptr;
    MeshPart part;
    const Material* material = nullptr;
    const PropertyBlock* overrides = nullptr;
    const Texture* texture = nullptr;  ///< Replaces the material's main texture.
    Matrix4 toWorld;
    bool receivesShadows = false;
    bool isOnScreen = false;  ///< Neither bent nor hidden by the world.

    int queue = 0;
    int sortingOrder = 0;
    float distance = 0.0f;
};

}  // namespace switchback
