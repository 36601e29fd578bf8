#pragma once

#include <memory>

#include "engine/widgets/widget.h"

namespace switchback {

class Button;
class CanvasGroup;

/// A tutorial's prompt to tap one button of the heads-up display. Its object is inactive while it has no button.
class UIHUDTutorialTapButton : public Widget {
public:
    /// Shows the display and the button and lays the prompt over it. The tap hides the display and the prompt, hides
    /// the button if it was hidden before, and ends the returned routine.
    RoutineHandle Show(const Ref<Button>& button);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    static constexpr float FadeSeconds = 0.3f;

    struct Request;

    void OnTapped(Request& request);
    Routine WaitForTap(std::shared_ptr<Request> request);

    Ref<CanvasGroup> _canvasGroup;
    Ref<RectTransform> _buttonRectTransform;
};

}  // namespace switchback
