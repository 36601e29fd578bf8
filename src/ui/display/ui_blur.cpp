/*
 * Blurs the world by pointing the main camera at a small texture and fading the intensity of a
 * material that reads it. `SetActive` records the request in `_active` and runs the fade, while
 * `SetEffectActive` switches the image, the raw image and the camera target together. The image's
 * enabled flag tells whether the effect is really on, which can differ from the request during a
 * fade-out or at low quality.
 */
#include "ui/display/ui_blur.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/tweens/tween.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/raw_image.h"
#include "game/game.h"
#include "game/settings.h"
#include "presentation/camera/target_camera.h"
#include "presentation/effects/shader_hash.h"

namespace switchback {
namespace {

constexpr int Shrinkage = 6;
constexpr PropertyId BlurredTexture = "_BlurTex";

Settings& CurrentSettings() {
    return *Game::Instance().Settings();
}

bool QualityAllowsBlur() {
    return CurrentSettings().GraphicsQuality() != Settings::GraphicsQualityType::Eco;
}

}  // namespace

void UIBlur::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_rawImage", _rawImage);
}

void UIBlur::SetActive(bool value, float duration) {
    // Stores the request and compares it with the old one in one step, so repeating a request does
    // not restart the fade.
    if (std::exchange(_active, value) == value) {
        return;
    }
    if (value && QualityAllowsBlur()) {
        SetEffectActive(true);
    }
    // Two fades must not write the intensity at the same time. The new one starts from the value
    // last written, so a reversal at 0.4 goes on from 0.4.
    KillTweens(_tweenTarget);
    const Tween fade = TweenValue(_tweenTarget, _tweenLerpValue, value ? 1.0f : 0.0f, duration,
                                  std::bind_front(&UIBlur::SetIntensity, this))
                           .Eased(value ? Ease::OutQuint : Ease::InQuint)
                           .Unscaled()
                           .TiedTo(*this);
    // The effect has to stay on until the fade has ended, or the blur would vanish at once.
    if (!value) {
        fade.Then([this] { SetEffectActive(false); });
    }
}

void UIBlur::OnCreate() {
    _image = Owner().Find<Image>();
    // A copy of its own, so that the texture and intensity set here do not reach other users of
    // the material.
    _material = _image->GetMaterial()->Copy();
    _image->SetMaterial(_material);
    // Has to be off before `FitTexture` runs, which would otherwise switch the effect off and
    // release a texture that does not exist yet.
    _image->SetEnabled(false);
    _rawImage->SetEnabled(false);
    FitTexture();

    CurrentSettings().GraphicsQualityChanged.Subscribe(this, &UIBlur::OnGraphicsQualityChanged);
    OnGraphicsQualityChanged();
}

void UIBlur::OnDestroy() {
    SetEffectActive(false);
}

void UIBlur::FitTexture() {
    const Resolution& resolution = CurrentSettings().SDResolution();
    // Division rounds down: 1280 by 720 gives 213 by 120. The minimum of 1 prevents an empty
    // texture.
    const int width = std::max(resolution.width / Shrinkage, 1);
    const int height = std::max(resolution.height / Shrinkage, 1);
    if (_renderTexture && _renderTexture->Width() == width && _renderTexture->Height() == height) {
        return;
    }
    // Switching off and on around the swap makes the camera and the raw image drop the old texture
    // and take the new one.
    const bool wasOn = _image->Enabled();
    SetEffectActive(false);
    _renderTexture = std::make_shared<RenderTexture>(width, height);
    _renderTexture->SetName("BlurRenderTexture");
    _material->SetTexture(BlurredTexture, _renderTexture);
    SetEffectActive(wasOn);
}

void UIBlur::SetEffectActive(bool value) {
    if (!_image || value == _image->Enabled() || !TargetCamera::HasInstance()) {
        return;
    }
    _image->SetEnabled(value);
    if (_rawImage) {
        _rawImage->SetTexture(value ? _renderTexture : nullptr);
        _rawImage->SetEnabled(value);
    }
    if (const Ref<Camera> camera = TargetCamera::Instance().MainCamera()) {
        camera->SetTarget(value ? _renderTexture : nullptr);
    }
    if (!value) {
        // Comes last, when the raw image and the camera no longer use the texture. The object is
        // kept for the next time.
        _renderTexture->Release();
    }
}

void UIBlur::SetIntensity(float intensity) {
    _tweenLerpValue = intensity;
    if (_material) {
        _material->SetFloat(ShaderHash::Intensity, intensity);
    }
}

void UIBlur::OnGraphicsQualityChanged() {
    const bool isAllowed = QualityAllowsBlur();
    Owner().SetActive(isAllowed);
    // A request survives a spell of low quality, so a later rise in quality turns the effect on
    // again without a new `SetActive`.
    if (_active) {
        SetEffectActive(isAllowed);
    }
}

}  // namespace switchback
