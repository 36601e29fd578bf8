#pragma once

#include "engine/routines/task.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

namespace switchback {

class CanvasGroup;

/// A panel that fades and scales in and out, in real time. It stands apart from the stack of menus.
class UIPopup : public Component {
public:
    enum class DisplayStateType { Hidden = 0, Showing = 1, Shown = 2, Hiding = 3 };

    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    virtual bool CanShow() const { return !_content->IsActiveInHierarchy(); }
    virtual bool CanHide() const { return _content->IsActiveInHierarchy(); }

    void Show();
    void Hide();
    void HideInstant();

    DisplayStateType DisplayState() const { return _displayState; }
    void SetDisplayState(DisplayStateType state);

    Routine WaitForShownRoutine();
    /// Also ends when the popup is hidden.
    Routine WaitForHidingRoutine();
    Routine WaitForHiddenRoutine();
    Task<> WaitForShownAsync();
    Task<> WaitForHidingAsync();

protected:
    void OnCreate() override;

    virtual void OnShowing() {}
    virtual void OnShown() {}
    virtual void OnHiding() {}
    virtual void OnHidden() {}

private:
    bool IsHidingOrHidden() const;
    Ref<CanvasGroup> ContentGroup() const;
    void Animate(float alpha, float scale, DisplayStateType endState);
    void TakeHiddenLook();
    void StretchToRootCanvas();

    Ref<SceneObject> _content;  ///< Active unless the popup is hidden. It has a canvas group on or under it.
    bool _forceFullscreen = false;

    DisplayStateType _displayState = DisplayStateType::Hidden;
    Tween _animation;
};

}  // namespace switchback
