/*
 * Chooses a button's look from its interactable and highlighted states, with disabled taking
 * precedence. The click event, the highlight setter and Refresh run TryInitialize first, so that
 * the authored look is recorded before another one covers it.
 */
#include "ui/kit/button_plus.h"

#include "engine/assets/fields.h"

namespace switchback {

void ButtonPlus::Fields(FieldVisitor& field) {
    ControlPlus::Fields(field);
    field("_disabledOverrides", _disabledOverrides);
    field("_highlightedOverrides", _highlightedOverrides);
}

void ButtonPlus::Operations(OperationVisitor& operation) {
    ControlPlus::Operations(operation);
    operation("SetIsHighlighted", this, &ButtonPlus::SetIsHighlighted);
}

BoundEvent<>& ButtonPlus::OnClick() {
    TryInitialize();
    return Button()->Clicked();
}

void ButtonPlus::SetIsHighlighted(bool isHighlighted) {
    if (isHighlighted != _isHighlighted) {
        TryInitialize();
        _isHighlighted = isHighlighted;
        Refresh();
    }
}

void ButtonPlus::Refresh() {
    TryInitialize();
    if (!Interactable()) {
        _disabledOverrides.Apply();
        return;
    }
    // The default goes on first, even under a highlight: a part that only the disabled look
    // changes would otherwise keep that change.
    DefaultOverrides().Apply();
    if (_isHighlighted) {
        _highlightedOverrides.Apply();
    }
}

void ButtonPlus::FillDefaults(UIOverrides& defaults) const {
    UIOverrides::FillDefault(defaults, _disabledOverrides);
    UIOverrides::FillDefault(defaults, _highlightedOverrides);
}

}  // namespace switchback
