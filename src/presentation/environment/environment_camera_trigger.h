#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/tweens/tween.h"
#include "presentation/camera/camera_trigger.h"

namespace switchback {

class Light;
class ParticleSystem;
class SpriteRenderer;

/// A zone with a look of its own: ambient light, fog, lights, sprites and particle effects blend towards it while the
/// tracked point is inside. Zones do not combine; each blends from the look that the scene started with.
class EnvironmentCameraTrigger : public CameraTrigger {
public:
    struct LightModifier {
        void Fields(FieldVisitor& field);

        Ref<switchback::Light> Light;
        switchback::Color Color = Colors::White;
        float Intensity = 1.0f;
        float ShadowStrength = 0.5f;
    };

    struct SpriteRendererModifier {
        void Fields(FieldVisitor& field);

        Ref<switchback::SpriteRenderer> SpriteRenderer;
        switchback::Color Color;
    };

    void Fields(FieldVisitor& field) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnCameraEnter() override;
    void OnCameraExit() override;

private:
    using ParticleSystems = std::vector<Ref<ParticleSystem>>;

    void RememberLightsAndSprites();
    Tween StartTransition(float from, float to);

    /// 0 is the scene's own look and 1 the zone's.
    void Blend(float share);
    void BlendLightsAndSprites(float share);
    void BlendAir(float share);

    float _transitionDuration = 3.0f;
    // A colour that is left clear keeps the scene's.
    Color _ambientSkyColor;
    Color _ambientEquatorColor;
    Color _ambientGroundColor;
    bool _fog = false;
    Color _fogColor;
    float _fogStartDistance = 0.0f;
    float _fogEndDistance = 0.0f;
    ParticleSystems _particleSystemsToStartEmitting;
    ParticleSystems _particleSystemsToStopEmitting;
    std::vector<LightModifier> _lightModifiers;
    std::vector<SpriteRendererModifier> _spriteRendererModifiers;

    Color _defaultAmbientSkyColor;
    Color _defaultAmbientEquatorColor;
    Color _defaultAmbientGroundColor;
    Color _defaultFogColor;
    float _defaultFogStartDistance = 0.0f;
    float _defaultFogEndDistance = 0.0f;
    TweenToken _tweenTarget;
    std::vector<float> _particleSystemsToStartEmittingRates;
    std::vector<float> _particleSystemsToStopEmittingRates;
    std::vector<LightModifier> _defaultLightModifiers;
    std::vector<SpriteRendererModifier> _defaultSpriteRendererModifiers;
};

}  // namespace switchback
