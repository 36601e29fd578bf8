/*
 * Switches the layout parts on when enabled, counts down a few late frames and switches them off
 * again. The two modes end differently: with _updateOnceWhenActivated the component itself stays
 * enabled, otherwise it disables itself and OnDisable switches the parts off.
 */
#include "ui/layout/ui_layout_updater.h"

#include "engine/assets/fields.h"
#include "engine/widgets/layout/layout_group.h"
#include "engine/widgets/layout/size_fitter.h"

namespace switchback {

void UILayoutUpdater::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_updateOnceWhenActivated", _updateOnceWhenActivated);
}

void UILayoutUpdater::OnCreate() {
    if (!_updateOnceWhenActivated) {
        SetEnabled(false);
        // Never having been enabled, it gets no disable step to do this.
        SetLayoutEnabled(false);
    }
}

void UILayoutUpdater::OnEnable() {
    SetLayoutEnabled(true);
    _timer = LayoutFrames;
}

void UILayoutUpdater::OnDisable() {
    SetLayoutEnabled(false);
}

void UILayoutUpdater::OnLateFrame() {
    // From 2, the first late frame leaves 1 and returns, and the second reaches 0 and goes on. At
    // 0 the counter is no longer lowered.
    if (_timer > 0 && --_timer > 0) {
        return;
    }
    if (_updateOnceWhenActivated) {
        SetLayoutEnabled(false);
    } else {
        SetEnabled(false);
    }
}

void UILayoutUpdater::SetLayoutEnabled(bool isEnabled) {
    // Either part may be absent, and the other is still switched.
    if (const Ref<SizeFitter> fitter = Owner().Find<SizeFitter>()) {
        fitter->SetEnabled(isEnabled);
    }
    if (const Ref<LayoutGroup> group = Owner().Find<LayoutGroup>()) {
        group->SetEnabled(isEnabled);
    }
}

}  // namespace switchback
