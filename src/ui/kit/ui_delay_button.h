#pragma once

#include "ui/root/ui_canvas_element.h"

namespace switchback {

class Button;
class ButtonPlus;
class Image;

/// Locks the button on its object for a moment each time its screen is shown, while a filled image runs empty.
class UIDelayButton : public UICanvasElement {
public:
    void Fields(FieldVisitor& field) override;

    void SetInteractable(bool interactable);

protected:
    void OnCreate() override;
    void OnEnable() override { SetInteractable(false); }
    void OnDisable() override { SetInteractable(true); }
    void OnFrame() override;

private:
    float _delay = 1.0f;  ///< Seconds of game time.
    Ref<Image> _fillImage;

    Ref<Button> _button;
    Ref<ButtonPlus> _buttonPlus;  ///< Optional.
};

}  // namespace switchback
