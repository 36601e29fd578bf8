/*
 * Blends the scene between its usual look and a zone's when the camera trigger is entered or left.
 * Creation remembers the full emission rates and the lights' and sprites' own values, and the
 * start remembers the ambient and fog settings; together these are the 0 end of the blend.
 * Entering tweens one share from 0 to 1 and leaving tweens it from 1 to 0, and each step hands
 * that share to particles, lights, sprites and air. Both directions use one tween token, so a new
 * transition replaces the one before.
 */
#include "presentation/environment/environment_camera_trigger.h"

#include "engine/assets/fields.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_renderer.h"

namespace switchback {

namespace {

using Effects = std::span<const Ref<ParticleSystem>>;

bool IsClear(const Color& color) {
    return Approximately(color, Colors::Clear);
}

// Writes nothing for a clear zone colour, so the scene keeps what it holds at that moment, not the
// remembered default.
void BlendAmbient(Color& scene, const Color& usual, const Color& zone, float share) {
    if (!IsClear(zone)) {
        scene = Lerp(usual, zone, share);
    }
}

void SetEmitting(Effects effects, bool isEmitting) {
    for (const Ref<ParticleSystem>& effect : effects) {
        if (effect) {
            effect->SetEmissionEnabled(isEmitting);
        }
    }
}

// Switches emission on as well as setting the rate, since the end of an earlier transition, or the
// creation, may have switched it off.
void ResumeEmitting(Effects effects, float rate) {
    for (const Ref<ParticleSystem>& effect : effects) {
        if (effect) {
            effect->SetEmissionEnabled(true);
            effect->SetEmissionRate(rate);
        }
    }
}

std::vector<float> RatesOf(Effects effects) {
    std::vector<float> rates;
    for (const Ref<ParticleSystem>& effect : effects) {
        // An empty reference still takes a slot, so that rates and effects stay paired by index in
        // ScaleRates.
        rates.push_back(effect ? effect->EmissionRate() : 0.0f);
    }
    return rates;
}

void ScaleRates(Effects effects, std::span<const float> fullRates, float share) {
    for (std::size_t i = 0; i < fullRates.size(); ++i) {
        if (effects[i]) {
            effects[i]->SetEmissionRate(fullRates[i] * share);
        }
    }
}

}  // namespace

void EnvironmentCameraTrigger::LightModifier::Fields(FieldVisitor& field) {
    field("Light", Light);
    field("Color", Color);
    field("Intensity", Intensity);
    field("ShadowStrength", ShadowStrength);
}

void EnvironmentCameraTrigger::SpriteRendererModifier::Fields(FieldVisitor& field) {
    field("SpriteRenderer", SpriteRenderer);
    field("Color", Color);
}

void EnvironmentCameraTrigger::Fields(FieldVisitor& field) {
    CameraTrigger::Fields(field);
    field("_transitionDuration", _transitionDuration);
    field("_ambientSkyColor", _ambientSkyColor);
    field("_ambientEquatorColor", _ambientEquatorColor);
    field("_ambientGroundColor", _ambientGroundColor);
    field("_fog", _fog);
    field("_fogColor", _fogColor);
    field("_fogStartDistance", _fogStartDistance);
    field("_fogEndDistance", _fogEndDistance);
    field("_particleSystemsToStartEmitting", _particleSystemsToStartEmitting);
    field("_particleSystemsToStopEmitting", _particleSystemsToStopEmitting);
    field("_lightModifiers", _lightModifiers);
    field("_spriteRendererModifiers", _spriteRendererModifiers);
}

void EnvironmentCameraTrigger::OnCreate() {
    CameraTrigger::OnCreate();
    for (Color* ambient : {&_ambientSkyColor, &_ambientEquatorColor, &_ambientGroundColor}) {
        // Clear has to be tested before alpha is changed, as it marks a colour that was not set. A
        // colour such as (0.2, 0.3, 0.4, 0) counts as set and becomes opaque.
        if (!IsClear(*ambient)) {
            ambient->a = 1.0f;
        }
    }
    // Sets the state for outside the zone: the effects to start are off and the effects to stop
    // are on. The rates are read here because a blend later overwrites them with scaled ones.
    SetEmitting(_particleSystemsToStartEmitting, false);
    _particleSystemsToStartEmittingRates = RatesOf(_particleSystemsToStartEmitting);
    SetEmitting(_particleSystemsToStopEmitting, true);
    _particleSystemsToStopEmittingRates = RatesOf(_particleSystemsToStopEmitting);
    RememberLightsAndSprites();
}

// Read at the start and not at creation, because EnvironmentLighting writes these same settings
// when it is created. Values taken too early could be those from before the level's look was
// applied.
void EnvironmentCameraTrigger::OnStart() {
    const RenderSettings& settings = RenderSettings::Current();
    _defaultAmbientSkyColor = settings.ambientSkyColor;
    _defaultAmbientEquatorColor = settings.ambientEquatorColor;
    _defaultAmbientGroundColor = settings.ambientGroundColor;
    _defaultFogColor = settings.fogColor;
    _defaultFogStartDistance = settings.fogStartDistance;
    _defaultFogEndDistance = settings.fogEndDistance;
}

void EnvironmentCameraTrigger::OnCameraEnter() {
    CameraTrigger::OnCameraEnter();
    // The base class decides whether the point counts as inside. If it does not, neither effects
    // nor tween are touched.
    if (!IsInside()) {
        return;
    }
    // A rate of 0 lets these effects fade in as the share grows, instead of appearing at full
    // strength.
    ResumeEmitting(_particleSystemsToStartEmitting, 0.0f);
    // The other effects are switched off only after the blend; until then their rate falls with 1
    // - share.
    StartTransition(0.0f, 1.0f).Then([this] { SetEmitting(_particleSystemsToStopEmitting, false); });
}

// The reverse of entering: the share falls from 1 to 0, and the zone's own effects are switched
// off once they have faded out.
void EnvironmentCameraTrigger::OnCameraExit() {
    CameraTrigger::OnCameraExit();
    ResumeEmitting(_particleSystemsToStopEmitting, 1.0f);
    StartTransition(1.0f, 0.0f).Then([this] { SetEmitting(_particleSystemsToStartEmitting, false); });
}

void EnvironmentCameraTrigger::RememberLightsAndSprites() {
    for (const LightModifier& modifier : _lightModifiers) {
        const Ref<Light>& light = modifier.Light;
        // An entry without a light is copied as it stands. That keeps both lists equally long,
        // which BlendLightsAndSprites relies on when it pairs them by index. The sprites below
        // follow the same rule.
        _defaultLightModifiers.push_back(
            light ? LightModifier{light, light->GetColor(), light->Intensity(), light->ShadowStrength()} : modifier);
    }
    for (const SpriteRendererModifier& modifier : _spriteRendererModifiers) {
        const Ref<SpriteRenderer>& sprite = modifier.SpriteRenderer;
        _defaultSpriteRendererModifiers.push_back(sprite ? SpriteRendererModifier{sprite, sprite->GetColor()}
                                                         : modifier);
    }
}

Tween EnvironmentCameraTrigger::StartTransition(float from, float to) {
    // Two running transitions would write different shares to the same lights and settings in one
    // frame, so the earlier one must go first.
    KillTweens(_tweenTarget);
    // The callback uses this component, hence the tie to it.
    return TweenValue(_tweenTarget, from, to, _transitionDuration, [this](float share) { Blend(share); }).TiedTo(*this);
}

// At a share of 0.25, an effect to start with a full rate of 40 emits at 10, and one to stop with
// the same full rate emits at 30. A light with a usual intensity of 1 and a zone intensity of 3
// stands at 1.5.
void EnvironmentCameraTrigger::Blend(float share) {
    ScaleRates(_particleSystemsToStartEmitting, _particleSystemsToStartEmittingRates, share);
    ScaleRates(_particleSystemsToStopEmitting, _particleSystemsToStopEmittingRates, 1.0f - share);
    BlendLightsAndSprites(share);
    BlendAir(share);
}

void EnvironmentCameraTrigger::BlendLightsAndSprites(float share) {
    for (std::size_t i = 0; i < _defaultLightModifiers.size(); ++i) {
        const LightModifier& usual = _defaultLightModifiers[i];
        const LightModifier& zone = _lightModifiers[i];
        // The zone's entry and the remembered one refer to the same light, so one check covers
        // both.
        if (zone.Light) {
            zone.Light->SetColor(Lerp(usual.Color, zone.Color, share));
            zone.Light->SetIntensity(Lerp(usual.Intensity, zone.Intensity, share));
            zone.Light->SetShadowStrength(Lerp(usual.ShadowStrength, zone.ShadowStrength, share));
        }
    }
    for (std::size_t i = 0; i < _defaultSpriteRendererModifiers.size(); ++i) {
        const SpriteRendererModifier& zone = _spriteRendererModifiers[i];
        if (zone.SpriteRenderer) {
            zone.SpriteRenderer->SetColor(Lerp(_defaultSpriteRendererModifiers[i].Color, zone.Color, share));
        }
    }
}

void EnvironmentCameraTrigger::BlendAir(float share) {
    RenderSettings& settings = RenderSettings::Current();
    BlendAmbient(settings.ambientSkyColor, _defaultAmbientSkyColor, _ambientSkyColor, share);
    BlendAmbient(settings.ambientEquatorColor, _defaultAmbientEquatorColor, _ambientEquatorColor, share);
    BlendAmbient(settings.ambientGroundColor, _defaultAmbientGroundColor, _ambientGroundColor, share);
    // The flag decides only whether the zone changes fog colour and distances; settings.fog itself
    // is left as it is.
    if (_fog) {
        settings.fogColor = Lerp(_defaultFogColor, _fogColor, share);
        settings.fogStartDistance = Lerp(_defaultFogStartDistance, _fogStartDistance, share);
        settings.fogEndDistance = Lerp(_defaultFogEndDistance, _fogEndDistance, share);
    }
}

}  // namespace switchback
