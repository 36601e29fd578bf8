/*
 * Turns the object's collider into a trigger and forwards its enter and exit messages to the two
 * report methods of the derived class.
 */
#include "foundation/physics/trigger_listeners.h"

#include "engine/assets/fields.h"

namespace switchback {

void TriggerListener::OnCreate() {
    _collider = Owner().Find<Collider>();
}

void TriggerListener::OnEnable() {
    _collider->SetIsTrigger(true);
}

void TriggerListener::OnTriggerEnter(Collider& other) {
    // Messages that arrive while disabled are dropped, not queued, so an enter and its exit need
    // not both be reported.
    if (Enabled()) {
        ReportEnter(other);
    }
}

void TriggerListener::OnTriggerExit(Collider& other) {
    if (Enabled()) {
        ReportExit(other);
    }
}

void BindableTriggerListener::Fields(FieldVisitor& field) {
    TriggerListener::Fields(field);
    field("OnEnterEvent", OnEnterEvent);
    field("OnExitEvent", OnExitEvent);
}

}  // namespace switchback
