/*
 * Records a control's authored look once, ahead of the first state change, because the defaults
 * are read from the parts as they are at that moment.
 */
#include "ui/kit/control_plus.h"

#include "engine/assets/bound_event.h"
#include "engine/scene/application.h"

namespace switchback {

void ControlPlus::Operations(OperationVisitor& operation) {
    Component::Operations(operation);
    operation("SetInteractable", this, &ControlPlus::SetInteractable);
}

void ControlPlus::SetInteractable(bool interactable) {
    if (interactable != Interactable()) {
        TryInitialize();
        GetControl().SetInteractable(interactable);
        Refresh();
    }
}

void ControlPlus::TryInitialize() {
    // Outside play nothing is recorded, and clearing the flag makes the first call in play record
    // afresh.
    if (!Application::IsPlaying()) {
        _isInitialized = false;
        return;
    }
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    ControlTints tints = GetControl().Tints();
    tints.disabled = Colors::Clear;
    GetControl().SetTints(tints);

    _defaultOverrides = {};
    FillDefaults(_defaultOverrides);
}

}  // namespace switchback
