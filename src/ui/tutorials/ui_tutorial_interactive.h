#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace switchback {

class UITutorialInteractiveStep;

/// Leads the player through the steps under it, with the joystick off. Activating its object starts it. At the end it
/// sets the tutorial flag that has the object's name, and deactivates the object again.
class UITutorialInteractive : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    bool PauseTime() const { return _pauseTime; }
    /// Where the tutorial and its steps wait: in real time if it stops the game's.
    Segment WaitSegment() const { return _pauseTime ? Segment::RealTime : Segment::Frame; }
    /// In hierarchy order.
    const std::vector<Ref<UITutorialInteractiveStep>>& Steps();

    bool IsDone() const;
    void SetIsDone(bool isDone);

    void TryInitialize();
    void GoToNextStep() { SetStepIndex(_stepIndex + 1); }
    /// Blocks the screen for a moment, then shows the first step from there on that is not skipped; past the last one
    /// it finishes at once. A negative index, or a tutorial whose object is inactive, does nothing.
    void SetStepIndex(int step);
    /// Shows that step and hides all others.
    void RefreshSteps(int activeStepIndex);
    void SetTimePaused(bool paused);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static constexpr int NoStep = -1;
    static constexpr float NoTimeScale = -1.0f;
    static constexpr float SecondsBetweenSteps = 1.0f;

    int FirstUnskippedFrom(int step) const;
    Routine ShowAfterPause(int step);
    void Finish();
    void SetBlocking(bool isBlocking) const;
    void SetHoldsJoystick(bool holdsJoystick);

    bool _pauseTime = false;

    std::vector<Ref<UITutorialInteractiveStep>> _steps;
    bool _isInitialized = false;
    float _initialTimeScale = NoTimeScale;  ///< What to go back to after a pause.
    int _stepIndex = NoStep;
    Ref<SceneObject> _uiBlocker;  ///< It lies on the root canvas, so it is not deactivated along with the tutorial.
    bool _holdsJoystick = false;
    RoutineHandle _showHandle;
};

}  // namespace switchback
