#include "presentation/effects/material_tweens.h"

#include "engine/render/material.h"
#include "engine/scene/errors.h"

namespace switchback {

ValueTween<float> TweenMaterialFloat(const std::shared_ptr<Material>& material, PropertyId property, float to,
                                     float duration) {
    if (!material) {
        throw MissingReferenceError("There is no material to tween.");
    }
    // The tween dies with its target, and holding the material would keep both alive.
    Material* target = material.get();
    return TweenValue(
        material, [target, property] { return target->GetFloat(property); },
        [target, property](float value) { target->SetFloat(property, value); }, to, duration);
}

}  // namespace switchback
