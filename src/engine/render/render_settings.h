#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/render/property_block.h"

namespace switchback {

class Material;

enum class AmbientMode {
    Flat,      ///< The sky colour from every side.
    Gradient,  ///< The sky colour from above, the equator colour from the sides, the ground colour from below.
};

/// What all cameras of the running engine share.
struct RenderSettings {
    static RenderSettings& Current();

    /// Drawn on a sphere around every camera that clears its colour.
    std::shared_ptr<Material> skybox;

    /// A surface in the shade shows its own colour times the ambient colour.
    AmbientMode ambientMode = AmbientMode::Gradient;
    Color ambientSkyColor{0.66f, 0.71f, 0.84f};
    Color ambientEquatorColor{0.62f, 0.64f, 0.74f};
    Color ambientGroundColor{0.5f, 0.48f, 0.52f};

    /// Fog thickens evenly between two distances from the camera.
    bool fog = false;
    Color fogColor{0.84f, 0.93f, 0.99f};
    float fogStartDistance = 40.0f;
    float fogEndDistance = 100.0f;

    /// Values for the properties that neither a material nor its shader sets.
    PropertyBlock globals;
};

}  // namespace switchback
