/*
 * Shows one step over its target and reports when the player is done with it. Show activates the
 * object, still invisible, and starts Present, which waits for a target, listens to its control,
 * fades the frame in and then waits for a delay or for the loss of the target. Every way out goes
 * through Complete, whose event makes the tutorial hide this step and move on. Hide undoes what
 * Show and Present set up, at whatever point they were.
 */
#include "ui/tutorials/ui_tutorial_interactive_step.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/widget_tweens.h"
#include "ui/kit/ui_blocker.h"
#include "ui/tutorials/ui_tutorial_interactive.h"

namespace switchback {

void UITutorialInteractiveStep::Fields(FieldVisitor& field) {
    Widget::Fields(field);
    field("_target", _target);
    field("_showDelay", _showDelay);
    field("_useAutoCompletion", _useAutoCompletion);
    field("_autoCompleteDelay", _autoCompleteDelay);
    field("_onShow", _onShow);
    field("_onHide", _onHide);
}

void UITutorialInteractiveStep::Operations(OperationVisitor& operation) {
    Widget::Operations(operation);
    operation("Show", this, &UITutorialInteractiveStep::Show);
    operation("Hide", this, &UITutorialInteractiveStep::Hide);
    operation("Complete", this, &UITutorialInteractiveStep::Complete);
    operation("SetTarget", this, &UITutorialInteractiveStep::AimAt);
    operation("TransfertTarget", this, &UITutorialInteractiveStep::TransfertTarget);
    operation("SetIsSkipped", this, &UITutorialInteractiveStep::SetIsSkipped);
    operation("Initialize", this, &UITutorialInteractiveStep::Initialize);
    operation("SnapToTarget", this, &UITutorialInteractiveStep::SnapToTarget);
}

void UITutorialInteractiveStep::SetTarget(const Ref<RectTransform>& target) {
    if (target || !Owner().IsActiveInHierarchy()) {
        _target = target;
    }
}

// The widget stays disabled until Present has a target and the delay is over, so OnFrame does not
// yet look for something to cover.
void UITutorialInteractiveStep::Show() {
    if (Owner().IsActiveSelf()) {
        return;
    }
    SetEnabled(false);
    Owner().SetActive(true);
    _canvasGroup->SetAlpha(0.0f);
    _presentHandle = StartRoutine(Present(), _tutorial->WaitSegment());
    _onShow.Raise();
}

void UITutorialInteractiveStep::Hide() {
    // Done before the check, since the tutorial may have deactivated the object without going
    // through here.
    RemoveBlocker();
    if (!Owner().IsActiveSelf()) {
        return;
    }
    StopListening();
    _presentHandle.Kill();
    _fade.Kill();
    // Inactive before the event is raised, so a bound call that hides the step again returns at
    // once.
    Owner().SetActive(false);
    _onHide.Raise();
}

// Completing leads the tutorial to hide the step, so a second tap on the same control finds it
// inactive and does not skip the next one.
void UITutorialInteractiveStep::Complete() {
    if (Owner().IsActiveSelf()) {
        StepCompleted.Raise();
    }
}

void UITutorialInteractiveStep::Initialize() {
    if (!_useAutoCompletion || !_target) {
        return;
    }
    // Drops the earlier subscription, so that a repeated call does not make one tap count twice.
    StopListening();
    _targetButton = _target->Owner().FindInChildren<Button>();
    if (_targetButton) {
        _targetButton->Clicked().Subscribe(this, &UITutorialInteractiveStep::Complete);
        return;
    }
    _targetToggle = _target->Owner().FindInChildren<Toggle>();
    if (_targetToggle) {
        _targetToggle->ValueChanged().Subscribe(this, [this](bool isOn) {
            // Only switching on counts; a toggle that is switched off leaves the step open.
            if (isOn) {
                Complete();
            }
        });
    }
}

void UITutorialInteractiveStep::SnapToTarget() {
    DisableIfTargetless();
    if (_target) {
        _rectTransform->Cover(*_target);
    }
}

void UITutorialInteractiveStep::OnCreate() {
    _rectTransform = GetRectTransform();
    _canvasGroup = Owner().Find<CanvasGroup>();
    // Includes inactive parents, so the tutorial is found even if it is not running yet.
    _tutorial = Owner().FindInParents<UITutorialInteractive>(Inactive::Include);
}

// Complete and SkipForLackOfTarget must stay the last act on their path: they lead to Hide, which
// kills this very routine.
Routine UITutorialInteractiveStep::Present() {
    if (!_target) {
        co_await WaitForTarget();
    }
    if (!_target) {
        SkipForLackOfTarget();
        co_return;
    }
    // Listening begins before the delay, so a player who uses the control early completes the step
    // without seeing its frame.
    Initialize();
    if (_showDelay > 0.0f) {
        co_await Seconds(_showDelay);
    }
    SetEnabled(true);
    FadeIn();
    if (_useAutoCompletion && _autoCompleteDelay > 0.0f) {
        // Counted from the start of the fade: with a show delay of 0.5 and this at 2, the step
        // completes 2.5 seconds after its target was there.
        co_await Seconds(_autoCompleteDelay);
        Complete();
    } else {
        // With its target destroyed, nothing would be left to tap.
        co_await Until([this] { return !_target; });
        SkipForLackOfTarget();
    }
}

// Completes instead of merely hiding, so the tutorial goes on to the next step and does not get
// stuck.
void UITutorialInteractiveStep::SkipForLackOfTarget() {
    LogError("Target not set for this tutorial step, skipping it...");
    Complete();
}

Routine UITutorialInteractiveStep::WaitForTarget() {
    _blocker = UIUtils::CreateBlocker(GetTransform());
    float waited = 0.0f;
    while (!_target && waited < TargetSetTimout) {
        co_await NextFrame();
        // While the tutorial holds the time scale at 0 the normal delta adds nothing, and the wait
        // would never reach its limit.
        waited += _tutorial->PauseTime() ? Time::UnscaledDelta() : Time::Delta();
    }
    RemoveBlocker();
}

void UITutorialInteractiveStep::FadeIn() {
    _fade = TweenAlpha(_canvasGroup, 1.0f, FadeSeconds).TiedTo(Owner());
    // Without this the alpha would stay at 0 for as long as the game stands still.
    if (_tutorial->PauseTime()) {
        _fade.Unscaled();
    }
}

void UITutorialInteractiveStep::DisableIfTargetless() {
    if (!_target) {
        LogWarning("<color=orange>Target shouldn't be null at this stage</color>");
        SetEnabled(false);
    }
}

void UITutorialInteractiveStep::StopListening() {
    if (_targetButton) {
        _targetButton->Clicked().Unsubscribe(this);
    }
    if (_targetToggle) {
        _targetToggle->ValueChanged().Unsubscribe(this);
    }
}

void UITutorialInteractiveStep::RemoveBlocker() {
    // Empties the member in the same move, so the calls from Hide, WaitForTarget and OnDestroy can
    // come in any order without destroying a blocker twice.
    Destroy(std::exchange(_blocker, {}));
}

}  // namespace switchback
