/*
 * Gives a toggle one of three looks, with disabled taking precedence over on and off. SetIsOn
 * applies no look itself; Refresh is subscribed to the toggle's ValueChanged for that.
 */
#include "ui/kit/toggle_plus.h"

#include "engine/assets/fields.h"

namespace switchback {

void TogglePlus::Fields(FieldVisitor& field) {
    ControlPlus::Fields(field);
    field("_offOverrides", _offOverrides);
    field("_disabledOverrides", _disabledOverrides);
}

BoundEvent<bool>& TogglePlus::OnValueChanged() {
    TryInitialize();
    return Toggle()->ValueChanged();
}

void TogglePlus::SetIsOn(bool isOn) {
    if (isOn != IsOn()) {
        TryInitialize();
        Toggle()->SetOn(isOn);
    }
}

void TogglePlus::Refresh() {
    TryInitialize();
    if (!Interactable()) {
        _disabledOverrides.Apply();
    } else if (IsOn()) {
        DefaultOverrides().Apply();
    } else {
        _offOverrides.Apply();
    }
}

void TogglePlus::OnCreate() {
    Toggle()->ValueChanged().Subscribe(this, &TogglePlus::Refresh);
    TryInitialize();
}

// Both calls read the parts' present values, so neither look may be on them yet. A part that both
// change is recorded once.
void TogglePlus::FillDefaults(UIOverrides& defaults) const {
    UIOverrides::FillDefault(defaults, _offOverrides);
    UIOverrides::FillDefault(defaults, _disabledOverrides);
}

}  // namespace switchback
