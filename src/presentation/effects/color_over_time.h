#pragma once

#include <variant>

#include "engine/math/gradient.h"
#include "presentation/effects/base_over_time.h"

namespace switchback {

class Image;
class Light;
class SpriteRenderer;
class TextLabel;

/// Runs a gradient over the sprite, light, image or text on its object. Without one it removes itself.
class ColorOverTime : public BaseOverTime {
public:
    void Fields(FieldVisitor& field) override;

    void SetColor(Color color);
    /// Also stops the effect.
    void SetConstantColor(Color color);

    switchback::Gradient Gradient;
    bool ResetColorOnDisable = true;
    bool AutoEnableOnCanvasShown = true;
    bool AutoDisableOnCanvasHidden = true;

protected:
    bool AutoEnableOnCanvasShownInternal() const override { return AutoEnableOnCanvasShown; }
    bool AutoDisableOnCanvasHiddenInternal() const override { return AutoDisableOnCanvasHidden; }
    void OnUpdate(float normalizedTime) override { SetColor(Gradient.Evaluate(normalizedTime)); }

    void OnCreate() override;
    void OnDisable() override;

private:
    template <class Target>
    bool TryTake();

    std::variant<Ref<SpriteRenderer>, Ref<Light>, Ref<Image>, Ref<TextLabel>> _componentUnion;
    Color _startColor;
};

}  // namespace switchback
