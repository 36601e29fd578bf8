#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/tweens/tween_target.h"

namespace switchback {

class Image;
class Material;
class RawImage;
class RenderTexture;

/// Blurs the world behind popups: the main camera draws into a small texture, which a raw image shows and the image on
/// this object softens. At the lowest graphics quality it stays off.
class UIBlur : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// Whether blur is asked for, whatever the quality allows.
    bool Active() const { return _active; }
    /// Fades the blur in or out over `duration` seconds of real time.
    void SetActive(bool value, float duration);

protected:
    void OnCreate() override;
    void OnFrame() override { FitTexture(); }
    void OnDestroy() override;

private:
    /// The camera takes its shape from the texture, so that has to keep up with the window.
    void FitTexture();
    void SetEffectActive(bool value);
    void SetIntensity(float intensity);
    void OnGraphicsQualityChanged();

    Ref<RawImage> _rawImage;

    Ref<Image> _image;
    std::shared_ptr<Material> _material;
    float _tweenLerpValue = 0.0f;
    TweenToken _tweenTarget;
    std::shared_ptr<RenderTexture> _renderTexture;
    bool _active = false;
};

}  // namespace switchback
