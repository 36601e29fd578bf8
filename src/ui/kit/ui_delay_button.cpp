/*
 * Treats the time for which the component is enabled as the lock: enabling locks the button and
 * fills the image, and running empty disables the component, which unlocks it. The fill amount is
 * the only timer.
 */
#include "ui/kit/ui_delay_button.h"

#include "engine/assets/fields.h"
#include "engine/scene/time.h"
#include "engine/widgets/graphics/image.h"
#include "ui/kit/button_plus.h"

namespace switchback {

void UIDelayButton::Fields(FieldVisitor& field) {
    UICanvasElement::Fields(field);
    field("_delay", _delay);
    field("_fillImage", _fillImage);
}

void UIDelayButton::SetInteractable(bool interactable) {
    // Going through ButtonPlus also refreshes its look.
    if (_buttonPlus) {
        _buttonPlus->SetInteractable(interactable);
    } else {
        _button->SetInteractable(interactable);
    }
    _fillImage->SetFillAmount(interactable ? 0.0f : 1.0f);
}

void UIDelayButton::OnCreate() {
    _button = Owner().Find<Button>();
    _buttonPlus = Owner().Find<ButtonPlus>();
    UICanvasElement::OnCreate();
}

void UIDelayButton::OnFrame() {
    // With a delay of 2, a frame of 0.02 seconds takes off 0.01.
    _fillImage->SetFillAmount(_delay > 0.0f ? _fillImage->FillAmount() - Time::Delta() / _delay : 0.0f);
    if (_fillImage->FillAmount() <= 0.0f) {
        SetEnabled(false);
    }
}

}  // namespace switchback
