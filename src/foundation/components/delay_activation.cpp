#include "foundation/components/delay_activation.h"

#include "engine/assets/fields.h"

namespace switchback {

void DelayActivation::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("Delay", Delay);
    field("Target", Target);
    field("UpdateSegment", UpdateSegment);
}

void DelayActivation::OnEnable() {
    Target->SetActive(Delay <= 0.0f);
    if (Delay > 0.0f) {
        _activation = StartRoutine(ActivateLater(), UpdateSegment);
    }
}

void DelayActivation::OnDisable() {
    // The routine would outlive a deactivation that is undone within the frame.
    if (!Owner().IsActiveInHierarchy()) {
        _activation.Kill();
    }
}

Routine DelayActivation::ActivateLater() {
    co_await Seconds(Delay);
    Target->SetActive(true);
}

}  // namespace switchback
