#pragma once

#include "engine/assets/bound_event.h"
#include "engine/tweens/tween.h"
#include "engine/widgets/widget.h"

namespace switchback {

class Button;
class CanvasGroup;
class Toggle;
class UITutorialInteractive;

/// One step of an interactive tutorial: a frame that lies over a control until that is used. Its object is active
/// while the step is shown, and needs a canvas group.
class UITutorialInteractiveStep : public Widget {
public:
    /// Seconds that a shown step waits for a target before it is passed over.
    static constexpr float TargetSetTimout = 3.0f;

    Event<> StepCompleted;

    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    const Ref<RectTransform>& Target() const { return _target; }
    /// The target of a step that is on the screen can be changed but not taken away.
    void SetTarget(const Ref<RectTransform>& target);
    /// Hands this step's target on to another.
    void TransfertTarget(UITutorialInteractiveStep& transfertTarget) { transfertTarget.SetTarget(_target); }

    bool IsSkipped() const { return _isSkipped; }
    void SetIsSkipped(bool isSkipped) { _isSkipped = isSkipped; }

    BoundEvent<>& OnShow() { return _onShow; }
    BoundEvent<>& OnHide() { return _onHide; }

    void Show();
    void Hide();
    /// Does nothing for a hidden step.
    void Complete();

    /// Listens to the first button in the target or, without one, to its first toggle.
    void Initialize();
    void SnapToTarget();

protected:
    void OnCreate() override;
    void OnEnable() override { DisableIfTargetless(); }
    void OnFrame() override { SnapToTarget(); }
    void OnDestroy() override { RemoveBlocker(); }

private:
    static constexpr float FadeSeconds = 0.3f;

    void AimAt(RectTransform& target) { SetTarget(target); }
    Routine Present();
    Routine WaitForTarget();
    void SkipForLackOfTarget();
    void FadeIn();
    void DisableIfTargetless();
    void StopListening();
    void RemoveBlocker();

    Ref<RectTransform> _target;
    float _showDelay = 0.0f;  ///< Seconds.
    bool _useAutoCompletion = true;
    float _autoCompleteDelay = 0.0f;  ///< Seconds; with 0 only the target's control completes the step.
    BoundEvent<> _onShow;
    BoundEvent<> _onHide;

    Ref<Button> _targetButton;
    Ref<Toggle> _targetToggle;
    Ref<RectTransform> _rectTransform;
    Ref<CanvasGroup> _canvasGroup;
    Ref<UITutorialInteractive> _tutorial;
    bool _isSkipped = false;
    Ref<SceneObject> _blocker;  ///< Covers the screen while there is no target.
    RoutineHandle _presentHandle;
    Tween _fade;
};

}  // namespace switchback
