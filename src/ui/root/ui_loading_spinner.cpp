/*
 * Turns a pivot and reveals the spinner by moving the top padding of a rect mask. Enabling starts
 * the turn, a fade in and a slow fill paced by the expected wait; disabling stops the turn,
 * completes the fill quickly and then fades out. All of it runs in unscaled time.
 */
#include "ui/root/ui_loading_spinner.h"

#include "engine/assets/fields.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/canvas/rect_mask.h"
#include "engine/widgets/widget_tweens.h"
#include "ui/root/spin.h"

namespace switchback {
namespace {

constexpr float SecondsPerTurn = 2.0f;
constexpr float FadeInSeconds = 1.0f;
constexpr float FillTimeToETA = 1.5f;
constexpr float FinishSeconds = 0.25f;
constexpr float FadeOutSeconds = 0.25f;

}  // namespace

void UILoadingSpinner::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_canvasGroup", _canvasGroup);
    field("_rotationPivotTransform", _rotationPivotTransform);
    field("ETA", _eta);
}

float UILoadingSpinner::Progress() const {
    // With a height of 200 and a top padding of 50, a quarter is hidden and the result is 0.75. A
    // height of zero counts as full, which avoids a division by zero.
    return _height > 0.0f ? 1.0f - _rectMask2D->GetPadding().top / _height : 1.0f;
}

void UILoadingSpinner::SetProgress(float progress) {
    Padding padding = _rectMask2D->GetPadding();
    padding.top = (1.0f - progress) * _height;
    _rectMask2D->SetPadding(padding);
}

void UILoadingSpinner::OnCreate() {
    _rectMask2D = Owner().Find<RectMask>();
    _height = Owner().Find<RectTransform>()->Size().y;
    SetProgress(0.0f);
}

void UILoadingSpinner::OnEnable() {
    // The spin adds its angle to the rotation it finds, so the pivot is set upright first.
    _rotationPivotTransform->SetLocalRotation(IdentityRotation);
    Spin(_rotationPivotTransform, SecondsPerTurn).Unscaled().TiedTo(Owner());

    KillTweens(_canvasGroup);
    TweenAlpha(_canvasGroup, 1.0f, FadeInSeconds).Unscaled();

    _progressTween.Kill();
    // Without an expected time there is nothing to pace the fill by, so it shows full at once.
    SetProgress(_eta > 0.0f ? 0.0f : 1.0f);
    if (_eta > 0.0f) {
        // The default of 20 seconds gives a 30 second fill. The easing is steep at first, so it is
        // about 99.6% full after 20 seconds and creeps from there.
        _progressTween = FillUp(_eta * FillTimeToETA, Ease::OutQuint);
    }
}

void UILoadingSpinner::OnDisable() {
    KillTweens(_rotationPivotTransform);
    KillTweens(_canvasGroup);
    // The fade out waits until the quick fill below has reached the top.
    TweenAlpha(_canvasGroup, 0.0f, FadeOutSeconds).Delayed(FinishSeconds).Unscaled();

    _progressTween.Kill();
    _progressTween = FillUp(FinishSeconds, Ease::Linear);
}

Tween UILoadingSpinner::FillUp(float duration, Ease ease) {
    return TweenProperty(Ref(this), &UILoadingSpinner::Progress, &UILoadingSpinner::SetProgress, 1.0f, duration)
        .Eased(ease)
        .Unscaled();
}

}  // namespace switchback
