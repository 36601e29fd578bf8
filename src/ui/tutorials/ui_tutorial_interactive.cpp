/*
 * Runs a tutorial as a chain of steps, at most one on the screen at a time. OnEnable stops the
 * game's time if asked to and enters SetStepIndex, which hides the steps, blocks the screen and
 * starts a short wait before the chosen one is shown. When that step raises StepCompleted, the
 * subscription made in TryInitialize asks for the next index, and past the last one Finish ends
 * the run. Screen blocker, joystick and time scale are held meanwhile, and OnDisable gives them
 * back, also when the tutorial is cut short.
 */
#include "ui/tutorials/ui_tutorial_interactive.h"

#include "engine/animator/animator.h"
#include "engine/assets/fields.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/game.h"
#include "game/profile/game_profile_progression.h"
#include "ui/hud/ui_hud.h"
#include "ui/input/ui_player_input.h"
#include "ui/kit/ui_blocker.h"
#include "ui/root/game_ui.h"
#include "ui/tutorials/ui_tutorial_interactive_step.h"

namespace switchback {

void UITutorialInteractive::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_pauseTime", _pauseTime);
}

void UITutorialInteractive::Operations(OperationVisitor& operation) {
    Component::Operations(operation);
    operation("GoToNextStep", this, &UITutorialInteractive::GoToNextStep);
    operation("SetStepIndex", this, &UITutorialInteractive::SetStepIndex);
    operation("RefreshSteps", this, &UITutorialInteractive::RefreshSteps);
    operation("SetTimePaused", this, &UITutorialInteractive::SetTimePaused);
    operation("SetIsDone", this, &UITutorialInteractive::SetIsDone);
    operation("TryInitialize", this, &UITutorialInteractive::TryInitialize);
}

const std::vector<Ref<UITutorialInteractiveStep>>& UITutorialInteractive::Steps() {
    TryInitialize();
    return _steps;
}

bool UITutorialInteractive::IsDone() const {
    return Game::Instance().TutorialProgression().GetIsDone(Name());
}

void UITutorialInteractive::SetIsDone(bool isDone) {
    Game::Instance().TutorialProgression().SetIsDone(Name(), isDone);
}

// The flag is set before the work, so the steps are subscribed to once, however many callers
// arrive first.
void UITutorialInteractive::TryInitialize() {
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    // Hidden steps are inactive objects, so a search without them would miss the steps still to
    // come.
    _steps = Owner().FindAllInChildren<UITutorialInteractiveStep>(Inactive::Include);
    for (int i = 0; i < std::ssize(_steps); ++i) {
        // The index is bound to the step, not to _stepIndex: step 2 asks for 3 whenever it
        // completes.
        _steps[i]->StepCompleted.Subscribe(this, [this, i] { SetStepIndex(i + 1); });
    }
    for (const Ref<Animator>& animator : Owner().FindAllInChildren<Animator>()) {
        animator->SetUpdateMode(_pauseTime ? AnimatorUpdateMode::UnscaledTime : AnimatorUpdateMode::Normal);
    }
    _uiBlocker = UIUtils::CreateBlocker(GetTransform());
    SetBlocking(false);
}

void UITutorialInteractive::SetStepIndex(int step) {
    if (step < 0 || !Owner().IsActiveInHierarchy()) {
        return;
    }
    TryInitialize();
    step = FirstUnskippedFrom(step);
    // With four steps of which 1 is skipped, index 1 becomes 2. Index 9 is kept as 4, so a further
    // GoToNextStep asks for 5 and finishes again.
    _stepIndex = std::min(step, static_cast<int>(_steps.size()));
    RefreshSteps(NoStep);
    if (!Owner().IsActiveInHierarchy()) {
        return;  // A call bound to the hidden step has ended the tutorial.
    }
    SetBlocking(true);
    SetHoldsJoystick(true);

    // A newer call replaces a wait that is still running; otherwise both steps would be shown in
    // turn.
    _showHandle.Kill();
    if (step < std::ssize(_steps)) {
        _showHandle = StartRoutine(ShowAfterPause(step), WaitSegment());
    } else {
        Finish();
    }
}

void UITutorialInteractive::RefreshSteps(int activeStepIndex) {
    for (int i = 0; i < std::ssize(_steps); ++i) {
        if (!_steps[i]) {
            continue;
        }
        if (i == activeStepIndex) {
            _steps[i]->Show();
        } else {
            _steps[i]->Hide();
        }
    }
}

// May be called twice either way. From a scale of 1, the first pause stores 1 and a second keeps
// it instead of storing 0; the first resume puts 1 back and clears the store, and a second changes
// nothing.
void UITutorialInteractive::SetTimePaused(bool paused) {
    // A scale of 0 is somebody else's pause. It may be over by the time this one is, so it is never put back.
    const bool hasScaleToRestore = _initialTimeScale > 0.0f;
    if (paused) {
        if (!hasScaleToRestore) {
            _initialTimeScale = Time::Scale();
        }
        Time::SetScale(0.0f);
    } else if (hasScaleToRestore) {
        Time::SetScale(std::exchange(_initialTimeScale, NoTimeScale));
    }
}

void UITutorialInteractive::OnEnable() {
    if (_pauseTime) {
        SetTimePaused(true);
    }
    // Deactivated directly and not through Hide, so that starting a tutorial raises no hide
    // events.
    for (const Ref<UITutorialInteractiveStep>& step : Steps()) {
        step->Owner().SetActive(false);
    }
    SetStepIndex(0);
}

void UITutorialInteractive::OnDisable() {
    // Clears the object's own flag as well, so a tutorial switched off through its parent does not
    // start over when the parent returns.
    Owner().SetActive(false);
    _showHandle.Kill();
    if (!Owner().IsDying()) {
        // A step that stayed shown would go on listening to its target.
        RefreshSteps(NoStep);
    }
    SetTimePaused(false);
    SetBlocking(false);
    SetHoldsJoystick(false);
}

void UITutorialInteractive::OnDestroy() {
    Destroy(_uiBlocker);
}

// Returns the number of steps if all the rest are skipped, which the caller takes as the end. The
// index must not be negative.
int UITutorialInteractive::FirstUnskippedFrom(int step) const {
    for (; step < std::ssize(_steps) && _steps[step]->IsSkipped(); ++step) {
        LogInfo(fmt::format("{} skipped", _steps[step]->Name()));
    }
    return step;
}

Routine UITutorialInteractive::ShowAfterPause(int step) {
    co_await Seconds(SecondsBetweenSteps);
    // The blocker goes first, as it would catch the taps meant for the step's target.
    SetBlocking(false);
    RefreshSteps(step);
}

void UITutorialInteractive::Finish() {
    // A misnamed tutorial must still let go of the game.
    Guarded([&] { SetIsDone(true); });
    SetHoldsJoystick(false);
    SetBlocking(false);
    // Comes last because it leads to OnDisable, which also puts the time scale back.
    Owner().SetActive(false);
}

void UITutorialInteractive::SetBlocking(bool isBlocking) const {
    if (_uiBlocker) {
        _uiBlocker->SetActive(isBlocking);
    }
}

// Input is switched back on only by a tutorial that had switched it off. After Finish has let go,
// the second release in OnDisable finds nothing held and leaves alone what others may have set
// since.
void UITutorialInteractive::SetHoldsJoystick(bool holdsJoystick) {
    const bool didHold = std::exchange(_holdsJoystick, holdsJoystick);
    if ((holdsJoystick || didHold) && GameUI::HasInstance() && !GameUI::Instance().Owner().IsDying()) {
        GameUI::Instance().HUD()->PlayerInput()->SetEnabled(!holdsJoystick);
    }
}

}  // namespace switchback
