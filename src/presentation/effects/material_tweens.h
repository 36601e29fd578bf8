#pragma once

#include <memory>

#include "engine/render/property_block.h"
#include "engine/tweens/tween.h"

namespace switchback {

class Material;

/// Tweens a float property of a material, which is the tween's target.
ValueTween<float> TweenMaterialFloat(const std::shared_ptr<Material>& material, PropertyId property, float to,
                                     float duration);

}  // namespace switchback
