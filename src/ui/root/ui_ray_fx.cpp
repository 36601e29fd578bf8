/*
 * Loops a pause and a linear sweep along x for as long as the component is enabled, which its base
 * class decides from the screen above.
 */
#include "ui/root/ui_ray_fx.h"

#include "engine/tweens/tween_sequence.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_tweens.h"

namespace switchback {
namespace {

constexpr float PauseSeconds = 3.0f;
constexpr float SweepSeconds = 0.75f;
constexpr float HeadStartSeconds = 1.0f;
constexpr float Reach = 400.0f;

}  // namespace

void UIRayFX::OnCreate() {
    // Must come before the base call, which can enable the component, and enabling uses this
    // reference.
    _rectTransform = Owner().Find<RectTransform>();
    UICanvasElement::OnCreate();
}

void UIRayFX::OnEnable() {
    TweenSequence(_rectTransform)
        .AddPause(PauseSeconds)
        .Add(TweenAnchoredPosition(_rectTransform, Coordinate::X, Reach, SweepSeconds).From(-Reach).Eased(Ease::Linear))
        .Looped(Tween::Endless)
        .Seek(HeadStartSeconds);
}

void UIRayFX::OnDisable() {
    KillTweens(_rectTransform);
}

}  // namespace switchback
