/*
 * Derives the look of a character from a few stored flags and colours. The materials under the
 * object are gathered once along with the shader that each had at first, and a change of
 * visibility or variant picks their shaders anew from that record. Fades run as a routine that
 * writes alpha and overlay into the materials, while flashes go through a property block on the
 * renderers and leave the materials alone. At most one fade is meant to run, so a change of
 * visibility kills the last one first.
 */
#include "presentation/effects/character_fx.h"

#include "engine/assets/bound_event.h"
#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/scene/time.h"
#include "engine/tweens/tween.h"
#include "game/data/game_resources.h"
#include "presentation/effects/shader_hash.h"

namespace switchback {
namespace {

constexpr float FlashSeconds = 0.2f;
/// Over a character that has faded away; it comes in as the character goes.
constexpr Color FadeTint{0.0f, 0.1f, 0.3f, 2.0f};

// Ends at once; it gives `FadeVisible` a handle to return when there has been no fade.
Routine Nothing() {
    co_return;
}

}  // namespace

void CharacterFX::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_loveFX", _loveFX);
    field("_uiLoveFX", _uiLoveFX);
}

void CharacterFX::Operations(OperationVisitor& operation) {
    Component::Operations(operation);
    operation("PlayLoveFX", this, &CharacterFX::PlayLoveFX);
    operation("SetAmbientIntensity", this, &CharacterFX::SetAmbientIntensity);
    operation("SetIsVisible", this, &CharacterFX::SetIsVisible);
}

void CharacterFX::SetIsVisible(bool isVisible) {
    if (std::exchange(_isVisible, isVisible) != isVisible) {
        // Killed before anything is written, or the fade's next frame would overwrite the alpha
        // set below.
        _routineHandle.Kill();
        RefreshShaders();
        Write(ShaderHash::Alpha, isVisible ? 1.0f : 0.0f);
        if (isVisible) {
            // A fade-out leaves its tint behind.
            Write(ShaderHash::OverlayColor, _overlayColor);
        }
    }
}

RoutineHandle CharacterFX::FadeVisible(bool isVisible, float delay) {
    if (std::exchange(_isVisible, isVisible) != isVisible) {
        _routineHandle.Kill();
        _routineHandle = StartRoutine(Fade(isVisible, delay));
    } else if (!_routineHandle) {
        _routineHandle = StartRoutine(Nothing());
    }
    return _routineHandle;
}

void CharacterFX::SetUsesCurvedShaders(bool uses) {
    _usesCurvedShader = uses;
    RefreshShaders();
}

void CharacterFX::SetUsesCustomAmbientShaders(bool uses) {
    _usesCustomAmbientShader = uses;
    RefreshShaders();
}

void CharacterFX::SetAmbientIntensity(float intensity) {
    _ambientIntensity = intensity;
    Write(ShaderHash::AmbientIntensity, intensity);
}

void CharacterFX::SetCustomAmbientColor(Color color) {
    _customAmbientColor = color;
    Write(ShaderHash::AmbientColor, color);
}

void CharacterFX::SetOverlayColor(Color color) {
    _overlayColor = color;
    Write(ShaderHash::OverlayColor, color);
}

void CharacterFX::Flash(Color color) {
    // A flash that is still running is dropped, so that two do not write the same property in
    // turn.
    KillTweens(_flashToken);
    const auto show = [this, color](float alpha) {
        _materialPropertyBlock.SetColor(ShaderHash::OverlayColor, color.WithAlpha(alpha));
        for (const Ref<Renderer>& renderer : _renderers) {
            if (renderer) {
                renderer->SetOverrides(_materialPropertyBlock);
            }
        }
    };
    // The ease keeps the colour strong at first: halfway, at 0.1 s, a starting alpha of 1 has only
    // dropped by 0.5 to the fourth power, to about 0.94.
    TweenValue(*this, color.a, 0.0f, FlashSeconds, show).Eased(Ease::InQuart).Tagged(_flashToken);
}

void CharacterFX::PlayLoveFX(bool inUi) {
    if (const Ref<ParticleSystem>& effect = inUi ? _uiLoveFX : _loveFX) {
        effect->Owner().SetActive(true);
        effect->Play();
    }
}

void CharacterFX::SetLayerToRenderers(int layer) {
    for (const Ref<Renderer>& renderer : _renderers) {
        if (renderer) {
            renderer->Owner().SetLayer(layer);
        }
    }
}

// Must run again when renderers are added below the object, since the other methods work from
// these lists and do not search for themselves.
void CharacterFX::RefreshRenderersAndAllMaterials() {
    _renderers = Owner().FindAllInChildren<Renderer>();
    _allMaterials.clear();
    for (const Ref<Renderer>& renderer : _renderers) {
        for (const std::shared_ptr<Material>& material : renderer->OwnMaterials()) {
            if (!material) {
                continue;
            }
            _allMaterials.push_back(material);
            // Recorded on first sight only. On a later call the material may be wearing a fade
            // shader or a flat variant, which must not pass for its original.
            if (std::ranges::find(_initialMaterialShaders, material, &InitialShader::material) ==
                _initialMaterialShaders.end()) {
                _initialMaterialShaders.push_back({material, material->GetShader()});
            }
        }
    }
}

std::shared_ptr<Shader> CharacterFX::GetShader(const Material& material) const {
    const GameResources& shaders = GameResources::Instance();
    // A hidden character starts from the alpha shader whatever its materials had. With curved
    // shaders off and custom ambient on, a material first seen with the curved toon shader gets
    // the custom ambient toon shader while visible, and the custom ambient alpha one while hidden.
    const std::shared_ptr<Shader> initial = _isVisible ? GetInitialShader(material) : shaders.CurvedAlphaToonShader();
    if (_usesCurvedShader) {
        return initial;
    }
    if (initial == shaders.CurvedGemShader()) {
        return shaders.GemShader();
    }
    if (initial == shaders.CurvedToonLayerShader()) {
        return _usesCustomAmbientShader ? shaders.CustomAmbientToonLayerShader() : shaders.ToonLayerShader();
    }
    if (initial == shaders.CurvedToonShader()) {
        return _usesCustomAmbientShader ? shaders.CustomAmbientToonShader() : shaders.ToonShader();
    }
    if (initial == shaders.CurvedMobileDiffuseShader()) {
        return _usesCustomAmbientShader ? shaders.CustomAmbientToonShader() : shaders.MobileDiffuseShader();
    }
    if (initial == shaders.CurvedAlphaToonShader()) {
        return _usesCustomAmbientShader ? shaders.CustomAmbientAlphaToonShader() : shaders.AlphaToonShader();
    }
    // A shader with no flat counterpart in the list above stays as it is.
    return initial;
}

std::shared_ptr<Shader> CharacterFX::GetInitialShader(const Material& material) const {
    for (const InitialShader& known : _initialMaterialShaders) {
        // Compared by address. The record shares ownership of its materials, so an address in it
        // cannot pass to another material.
        if (known.material.get() == &material) {
            return known.shader;
        }
    }
    return material.GetShader();
}

Routine CharacterFX::Fade(bool isVisible, float delay) {
    // The alpha shader goes on before the delay, so that it is in place when the first opacity is
    // written.
    for (const std::shared_ptr<Material>& material : _allMaterials) {
        const GameResources& shaders = GameResources::Instance();
        material->SetShader(_usesCurvedShader ? shaders.CurvedAlphaToonShader() : shaders.AlphaToonShader());
    }
    if (delay > 0.0f) {
        co_await Seconds(delay);
    }
    // `left` falls from 1 to 0 over the fade's duration. With frames of 0.06 s it loses 0.4 a
    // time: a fade-in writes opacity 0, 0.4 and 0.8, then the loop ends at -0.2.
    for (float left = 1.0f; left > 0.0f;) {
        const float opacity = isVisible ? 1.0f - left : left;
        const bool hasOverlay = !Approximately(_overlayColor, Colors::Clear);
        Write(ShaderHash::Alpha, opacity);
        // An overlay set by the caller is kept throughout. Otherwise the tint grows as opacity
        // falls: its alpha is 0.4 at opacity 0.8, 1.2 at 0.4 and 2 at 0.
        Write(ShaderHash::OverlayColor, hasOverlay ? _overlayColor : FadeTint.WithAlpha(FadeTint.a * (1.0f - opacity)));
        left -= Time::Delta() / FadeAnimationDuration;
        co_await NextFrame();
    }
    // The loop stops short of the end value, so it is written here.
    Write(ShaderHash::Alpha, isVisible ? 1.0f : 0.0f);
    // Only a fade-in goes back to the normal shaders and overlay. After a fade-out the alpha
    // shader has to stay, as it is what keeps the character unseen.
    if (isVisible) {
        Write(ShaderHash::OverlayColor, _overlayColor);
        RefreshShaders();
    }
}

// Reads the flags through `GetShader`, so callers store the new state before they call this.
void CharacterFX::RefreshShaders() {
    for (const std::shared_ptr<Material>& material : _allMaterials) {
        material->SetShader(GetShader(*material));
    }
}

void CharacterFX::Write(PropertyId property, float value) {
    for (const std::shared_ptr<Material>& material : _allMaterials) {
        material->SetFloat(property, value);
    }
}

void CharacterFX::Write(PropertyId property, Color value) {
    for (const std::shared_ptr<Material>& material : _allMaterials) {
        material->SetColor(property, value);
    }
}

}  // namespace switchback
