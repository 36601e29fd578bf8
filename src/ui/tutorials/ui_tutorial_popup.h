#pragma once

#include "ui/root/ui_menu.h"

namespace switchback {

class Button;
class PageScroller;
class TextLabel;

/// Pages to leaf through while the game stands still. Its button on the last page sets the tutorial flag that has the
/// object's name.
class UITutorialPopup : public UIMenu {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    bool FadeBackground() const override { return true; }

    bool IsDone() const;
    void SetIsDone(bool isDone);

    void ForceChangePage(int value);

protected:
    void OnCreate() override;
    void OnEnable() override;
    /// Leaves the time scale at 1, whatever it was before.
    void OnDisable() override;

private:
    /// Real seconds in which the button ignores taps, so that a double tap skips no page.
    static constexpr float ButtonRestSeconds = 0.5f;

    bool IsLastPage(int stepIndex) const { return stepIndex + 1 >= _stepCount; }
    void BuildPagination();
    void OnButtonClicked();
    void OnPageChanged(int stepIndex);
    Routine RestButton();

    Ref<PageScroller> _scrollView;
    Ref<Button> _button;
    Ref<TextLabel> _buttonText;

    int _stepCount = 0;
    RoutineHandle _restHandle;
};

}  // namespace switchback
