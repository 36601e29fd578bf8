/*
 * Fades a sepia tone and a vignette in and out together on the material that the camera's picture
 * is drawn through. Both directions go through FadeTo, which returns the running sequence so that
 * callers can add to it.
 */
#include "presentation/screen/camera_post_process.h"

#include "engine/assets/bound_event.h"
#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "presentation/effects/material_tweens.h"

namespace switchback {

namespace {

constexpr PropertyId SepiaIntensityId = "_SepiaIntensity";
constexpr PropertyId VignetteIntensityId = "_Vignette1Intensity";

}  // namespace

CameraPostProcess::CameraPostProcess() : _material(LoadResource<Material>("materials/flashback")) {}

void CameraPostProcess::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_material", _material);
}

void CameraPostProcess::Operations(OperationVisitor& operation) {
    Component::Operations(operation);
    operation("StartFlashback", this, &CameraPostProcess::StartFlashback);
    operation("EndFlashback", this, &CameraPostProcess::EndFlashback);
}

TweenSequence CameraPostProcess::StartFlashback(float duration) {
    SetEnabled(true);
    if (_material) {
        // Both start from zero, since the material may still hold the values of an earlier fade.
        _material->SetFloat(SepiaIntensityId, 0.0f);
        _material->SetFloat(VignetteIntensityId, 0.0f);
    }
    return FadeTo(1.0f, duration);
}

TweenSequence CameraPostProcess::EndFlashback(float duration) {
    // The call comes after the fade, because the pass has to stay enabled while the look is still
    // fading out.
    return FadeTo(0.0f, duration).AddCall([self = Ref(this)] { self->SetEnabled(false); });
}

TweenSequence CameraPostProcess::FadeTo(float intensity, float duration) {
    // Ends a fade already running on this material, so that two fades don't pull the same
    // properties in different directions.
    KillTweens(_material);
    const Tween sepia = TweenMaterialFloat(_material, SepiaIntensityId, intensity, duration);
    const Tween vignette = TweenMaterialFloat(_material, VignetteIntensityId, intensity, duration);
    const TweenSequence sequence = TweenSequence(_material).Add(sepia).AddAlongside(vignette);
    sequence.TiedTo(*this);
    return sequence;
}

}  // namespace switchback
