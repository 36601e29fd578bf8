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
    _activation.Kill();
    Target->SetActive(Delay <= 0.0f);
    if (Delay > 0.0f) {
        _activation = StartRoutine(ActivateLater(), UpdateSegment);
    }
}

Routine DelayActivation::ActivateLater() {
    co_await Seconds(Delay);
    Target->SetActive(true);
}

}  // namespace switchback
