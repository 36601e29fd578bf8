/*
 * Runs a routine while the component is enabled that rewrites the sprite's alpha from a curve. It
 * reads the global game time, so sprites with the same curve and offset stay in step whenever they
 * were enabled.
 */
#include "presentation/effects/sprite_opacity_over_time.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"

namespace switchback {

void SpriteOpacityOverTime::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_opacityOverTime", _opacityOverTime);
    field("_startOffsetRatio", _startOffsetRatio);
}

void SpriteOpacityOverTime::OnEnable() {
    if (_opacityOverTime.IsEmpty()) {
        SetEnabled(false);
    } else {
        _flickerHandle = StartRoutine(Flicker());
    }
}

Routine SpriteOpacityOverTime::Flicker() {
    constexpr float Interval = 0.1f;
    const Ref<SpriteRenderer> sprite = Owner().Find<SpriteRenderer>();
    // Read once: red, green and blue stay as they were when the routine began.
    const Color color = sprite->GetColor();
    // With a curve that ends at 4 and a ratio of 0.25, the sprite runs one second ahead.
    const float offset = _opacityOverTime.EndTime() * _startOffsetRatio;
    while (sprite) {
        sprite->SetColor(color.WithAlpha(_opacityOverTime.Evaluate(offset + static_cast<float>(Time::Now()))));
        co_await Seconds(Interval);
    }
}

}  // namespace switchback
