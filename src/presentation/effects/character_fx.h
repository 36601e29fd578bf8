#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/property_block.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween_target.h"

namespace switchback {

class Material;
class ParticleSystem;
class Renderer;
class Shader;

/// How one character is drawn: shader variants, fades and flashes. It gives the renderers under its object materials
/// of their own, so that no other character changes with it.
class CharacterFX : public Component {
public:
    static constexpr float FadeAnimationDuration = 0.15f;

    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    bool IsVisible() const { return _isVisible; }
    /// At once, cutting a fade short.
    void SetIsVisible(bool isVisible);
    /// Asking for the present state gives the handle of the fade that led to it.
    RoutineHandle FadeVisible(bool isVisible, float delay = -1.0f);

    bool UsesCurvedShaders() const { return _usesCurvedShader; }
    void SetUsesCurvedShaders(bool uses);
    /// Counts only while the curved shaders are off.
    bool UsesCustomAmbientShaders() const { return _usesCustomAmbientShader; }
    void SetUsesCustomAmbientShaders(bool uses);

    float AmbientIntensity() const { return _ambientIntensity; }
    void SetAmbientIntensity(float intensity);
    Color CustomAmbientColor() const { return _customAmbientColor; }
    void SetCustomAmbientColor(Color color);
    Color OverlayColor() const { return _overlayColor; }
    void SetOverlayColor(Color color);

    /// From the first flash on, its colour wins over `OverlayColor`.
    void Flash(Color color);
    void PlayLoveFX(bool inUi);

    void SetLayerToRenderers(int layer);
    void RefreshRenderersAndAllMaterials();

    /// The variant that a material should have now.
    std::shared_ptr<Shader> GetShader(const Material& material) const;
    /// The shader that it had when it was first seen, or for a stranger its present one.
    std::shared_ptr<Shader> GetInitialShader(const Material& material) const;

protected:
    void OnCreate() override { RefreshRenderersAndAllMaterials(); }

private:
    struct InitialShader {
        std::shared_ptr<Material> material;
        std::shared_ptr<Shader> shader;
    };

    Routine Fade(bool isVisible, float delay);
    void RefreshShaders();
    void Write(PropertyId property, float value);
    void Write(PropertyId property, Color value);

    Ref<ParticleSystem> _loveFX;
    Ref<ParticleSystem> _uiLoveFX;

    std::vector<Ref<Renderer>> _renderers;
    std::vector<std::shared_ptr<Material>> _allMaterials;
    std::vector<InitialShader> _initialMaterialShaders;
    PropertyBlock _materialPropertyBlock;
    TweenToken _flashToken;
    RoutineHandle _routineHandle;

    bool _isVisible = true;
    bool _usesCurvedShader = true;
    bool _usesCustomAmbientShader = false;
    float _ambientIntensity = 1.0f;
    Color _overlayColor;
    Color _customAmbientColor;
};

}  // namespace switchback
