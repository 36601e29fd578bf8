/*
 * Runs a panel through Hidden, Showing, Shown and Hiding. Show and Hide start an animation and set
 * the passing state, and the animation's end sets the final one; HideInstant goes through the same
 * states in a single call. SetDisplayState is where the hooks are called, and the wait methods
 * poll the state once a frame.
 */
#include "ui/popups/ui_popup.h"

#include "engine/assets/bound_event.h"
#include "engine/assets/fields.h"
#include "engine/tweens/tween_sequence.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/widget_tweens.h"
#include "ui/layout/expand_fullscreen.h"

namespace switchback {
namespace {

constexpr float AnimationSeconds = 1.0f / 6.0f;
constexpr float HiddenScale = 1.1f;

}  // namespace

void UIPopup::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_content", _content);
    field("_forceFullscreen", _forceFullscreen);
}

void UIPopup::Operations(OperationVisitor& operation) {
    Component::Operations(operation);
    operation("Show", this, &UIPopup::Show);
    operation("Hide", this, &UIPopup::Hide);
    operation("HideInstant", this, &UIPopup::HideInstant);
}

void UIPopup::OnCreate() {
    TakeHiddenLook();
}

void UIPopup::Show() {
    // The content stays active until Hidden is reached, so a Show during the fade-out is refused,
    // while a Hide during the fade-in is accepted.
    if (!CanShow()) {
        return;
    }
    _content->SetActive(true);
    Owner().SetActive(true);
    // The animation starts before the state changes, so a hook that hides the popup at once
    // replaces it instead of being overridden by it.
    Animate(1.0f, 1.0f, DisplayStateType::Shown);
    SetDisplayState(DisplayStateType::Showing);
}

void UIPopup::Hide() {
    if (CanHide()) {
        Animate(0.0f, HiddenScale, DisplayStateType::Hidden);
        SetDisplayState(DisplayStateType::Hiding);
    }
}

void UIPopup::HideInstant() {
    if (!CanHide()) {
        return;
    }
    SetDisplayState(DisplayStateType::Hiding);
    // Otherwise the running animation would go on changing the look and set its own end state
    // later.
    _animation.Kill();
    TakeHiddenLook();
    SetDisplayState(DisplayStateType::Hidden);
}

void UIPopup::SetDisplayState(DisplayStateType state) {
    // The new state is stored before the hooks run, and setting the same state twice calls no hook
    // again.
    if (std::exchange(_displayState, state) == state) {
        return;
    }
    switch (state) {
        case DisplayStateType::Hidden:
            // Deactivated before the hook, so that CanShow already allows OnHidden to open the
            // popup again.
            _content->SetActive(false);
            OnHidden();
            break;
        case DisplayStateType::Showing:
            if (_forceFullscreen) {
                StretchToRootCanvas();
            }
            OnShowing();
            break;
        case DisplayStateType::Shown:
            OnShown();
            break;
        case DisplayStateType::Hiding:
            OnHiding();
            break;
    }
}

Routine UIPopup::WaitForShownRoutine() {
    while (_displayState != DisplayStateType::Shown) {
        co_await NextFrame();
    }
}

Routine UIPopup::WaitForHidingRoutine() {
    // Hidden has to count as well: HideInstant passes through Hiding within one call, which a
    // check made once a frame would miss.
    while (!IsHidingOrHidden()) {
        co_await NextFrame();
    }
}

Routine UIPopup::WaitForHiddenRoutine() {
    while (_displayState != DisplayStateType::Hidden) {
        co_await NextFrame();
    }
}

Task<> UIPopup::WaitForShownAsync() {
    while (_displayState != DisplayStateType::Shown) {
        co_await NextFrame();
    }
}

Task<> UIPopup::WaitForHidingAsync() {
    while (!IsHidingOrHidden()) {
        co_await NextFrame();
    }
}

bool UIPopup::IsHidingOrHidden() const {
    return _displayState == DisplayStateType::Hiding || _displayState == DisplayStateType::Hidden;
}

Ref<CanvasGroup> UIPopup::ContentGroup() const {
    // Inactive objects are included because the content is inactive while the popup is hidden, and
    // its look is set then too.
    return _content->FindInChildren<CanvasGroup>(Inactive::Include);
}

void UIPopup::Animate(float alpha, float scale, DisplayStateType endState) {
    // Killing the old animation also drops its end state. A Hide halfway through the fade-in
    // continues from the current look and never reports Shown.
    _animation.Kill();
    _animation = TweenSequence(*this)
                     .Add(TweenAlpha(ContentGroup(), alpha, AnimationSeconds))
                     .AddAlongside(TweenScale(_content->GetTransform(), Vector3(scale), AnimationSeconds))
                     .Unscaled()
                     .Then([this, endState] { SetDisplayState(endState); });
}

void UIPopup::TakeHiddenLook() {
    ContentGroup()->SetAlpha(0.0f);
    _content->GetTransform().SetLocalScale(Vector3(HiddenScale));
}

void UIPopup::StretchToRootCanvas() {
    RectTransform& rect = *Owner().Find<RectTransform>();
    const Vector3 scale = rect.LocalScale();
    // Expanded at unit scale so that the popup's own scale does not affect the fit, then the scale
    // is put back.
    rect.SetLocalScale(Vectors::One);
    ExpandFullscreen::Expand(rect);
    rect.SetLocalScale(scale);
}

}  // namespace switchback
