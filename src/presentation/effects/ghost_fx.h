#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace switchback {

class Material;
class Renderer;

/// Draws its object as a see-through ghost, which fades in when the component is enabled and out when it is disabled.
class GhostFX : public Component {
public:
    static constexpr float FadeDuration = 0.5f;

    void Operations(OperationVisitor& operation) override;

    void FadeIn();
    void FadeOut(bool instant);

protected:
    void OnCreate() override;
    void OnEnable() override { FadeIn(); }
    void OnDisable() override { FadeOut(false); }

private:
    void CollectRenderers();

    /// Collected again when the object's children have changed. Newcomers keep their own materials.
    const std::vector<Ref<Renderer>>& Renderers();

    std::vector<Ref<Renderer>> _renderers;
    std::vector<Ref<Transform>> _knownChildren;
    std::shared_ptr<Material> _material;
    float _targetAlpha = 0.0f;
};

}  // namespace switchback
