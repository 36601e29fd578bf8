/*
 * Turns a held press into repeated clicks by comparing game time with the last trigger on each
 * frame.
 */
#include "ui/input/repeat_button.h"

#include "engine/assets/fields.h"
#include "engine/scene/time.h"
#include "engine/widgets/controls/button.h"

namespace switchback {

void PressRepeater::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_firstTimeDelay", _firstTimeDelay);
    field("_timeBetweenCall", _timeBetweenCall);
}

void PressRepeater::OnPointerDown(const PointerEvent& /*event*/) {
    _isHeld = true;
    // The trigger time is set ahead: with the defaults, the first repeat comes just over 0.6
    // seconds after the press.
    _lastTriggerEvent = Time::Now() + _firstTimeDelay;
}

void PressRepeater::OnPointerUp(const PointerEvent& /*event*/) {
    _isHeld = false;
}

void PressRepeater::OnFrame() {
    if (_isHeld && Time::Now() - _lastTriggerEvent > _timeBetweenCall) {
        _lastTriggerEvent = Time::Now();
        RepeatedButton()->Click();
    }
}

void PressRepeater::OnDisable() {
    // Ends the hold, so enabling the component again doesn't resume clicking.
    _isHeld = false;
}

void HoldButton::OnCreate() {
    _button = Owner().Find<Button>();
}

Ref<Button> RepeatButton::Button() const {
    return _button.Get(Owner());
}

}  // namespace switchback
