/*
 * Fades a world label in and out as the component is enabled and disabled, and scales it between
 * two sizes on request. The fades are bound to the canvas group and the scaling to a token of its
 * own, so either can be stopped without the other.
 */
#include "ui/world/ui_world_space_canvas.h"

#include "engine/tweens/transform_tweens.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/widget_tweens.h"
#include "presentation/camera/target_camera.h"
#include "presentation/effects/billboard.h"

namespace switchback {

void UIWorldSpaceCanvas::OnCreate() {
    _canvas = Owner().Find<Canvas>();
    _canvasGroup = Owner().Find<CanvasGroup>();
    _billboard = Owner().Find<Billboard>();
    if (_canvas->IsRoot() && _canvas->Mode() != CanvasMode::Overlay) {
        _canvas->SetCamera(TargetCamera::Instance().UICamera());
    }
    _initialScale = GetTransform().LocalScale();

    SetEnabled(false);
    _billboard->SetEnabled(false);
    _canvas->SetEnabled(false);
    _canvasGroup->SetAlpha(0);
}

void UIWorldSpaceCanvas::OnEnable() {
    SetEnable(true);
}

void UIWorldSpaceCanvas::OnDisable() {
    SetEnable(false);
}

void UIWorldSpaceCanvas::OnDestroy() {
    KillTweens(_canvasGroup);
}

void UIWorldSpaceCanvas::SetEnable(bool isEnabled) {
    _billboard->SetEnabled(isEnabled);
    // A fade-out still under way would otherwise switch the canvas off after it was enabled again.
    KillTweens(_canvasGroup);
    if (isEnabled) {
        _canvas->SetEnabled(true);
        TweenAlpha(_canvasGroup, 1, FadeSeconds);
    } else {
        // The canvas stays on until the fade is over, or the label would vanish at once.
        TweenAlpha(_canvasGroup, 0, FadeSeconds).Then([canvas = _canvas] { canvas->SetEnabled(false); });
    }
}

void UIWorldSpaceCanvas::SetScaleUp(bool value) {
    // Repeating the current value returns here and leaves a running tween alone.
    if (std::exchange(_isScaledUp, value) == value) {
        return;
    }
    KillTweens(_scaleUpTweenTarget);
    TweenScale(GetTransform(), value ? Vector3(ScaledUpSize) : _initialScale, ScaleUpSeconds)
        .Tagged(_scaleUpTweenTarget);
}

}  // namespace switchback
