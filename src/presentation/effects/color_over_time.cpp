/*
 * Finds one thing to colour on its object and feeds it the gradient as the base class reports
 * progress. The target is held in a variant, so one write path serves every kind. Its first colour
 * is kept for when the effect is disabled.
 */
#include "presentation/effects/color_over_time.h"

#include "engine/assets/fields.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text_label.h"

namespace switchback {

void ColorOverTime::Fields(FieldVisitor& field) {
    BaseOverTime::Fields(field);
    field("Gradient", Gradient);
    field("ResetColorOnDisable", ResetColorOnDisable);
    field("AutoEnableOnCanvasShown", AutoEnableOnCanvasShown);
    field("AutoDisableOnCanvasHidden", AutoDisableOnCanvasHidden);
}

void ColorOverTime::SetColor(Color color) {
    const auto write = [color](const auto& target) {
        if (target) {
            target->SetColor(color);
        }
    };
    std::visit(write, _componentUnion);
}

void ColorOverTime::SetConstantColor(Color color) {
    // Disabled first, because `OnDisable` may put the start colour back and would undo the new
    // one.
    SetEnabled(false);
    SetColor(color);
}

template <class Target>
bool ColorOverTime::TryTake() {
    const Ref<Target> target = Owner().Find<Target>();
    if (target) {
        _componentUnion = target;
        _startColor = target->GetColor();
    }
    return target.IsAlive();
}

void ColorOverTime::OnCreate() {
    // The first kind found wins, in this order; the rest are not looked for.
    if (!TryTake<SpriteRenderer>() && !TryTake<Light>() && !TryTake<Image>() && !TryTake<TextLabel>()) {
        Destroy(*this);
        return;
    }
    // `TryTake` has already saved the label's own colour, so the white does not become the start
    // colour.
    if (std::holds_alternative<Ref<TextLabel>>(_componentUnion)) {
        SetColor(Colors::White);
    }
    BaseOverTime::OnCreate();
}

void ColorOverTime::OnDisable() {
    if (ResetColorOnDisable) {
        SetColor(_startColor);
    }
}

}  // namespace switchback
