/*
 * Waits in a routine and then raises an event. A start is ignored while the running flag is set,
 * and a count of deactivations, compared before and after the wait, tells the routine whether it
 * was cancelled.
 */
#include "foundation/components/delay_action.h"

#include "engine/assets/fields.h"

namespace switchback {

void DelayAction::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("AutoPlay", AutoPlay);
    field("Delay", Delay);
    field("Action", Action);
}

void DelayAction::Operations(OperationVisitor& operation) {
    Component::Operations(operation);
    operation("StartDelay", [this] { StartDelay(); });
    operation("StartDelayOf", this, static_cast<void (DelayAction::*)(float)>(&DelayAction::StartDelay));
}

void DelayAction::StartDelay(float delay) {
    if (!_isRunning) {
        StartRoutine(WaitAndAct(delay));
    }
}

void DelayAction::OnEnable() {
    if (AutoPlay) {
        StartDelay();
    }
}

void DelayAction::OnDisable() {
    _isRunning = false;
    if (!Owner().IsActiveInHierarchy()) {
        ++_deactivationCount;
    }
}

Routine DelayAction::WaitAndAct(float delay) {
    const int deactivationsAtStart = _deactivationCount;
    _isRunning = true;
    co_await Seconds(delay);
    // If the count went from 2 to 3 during the wait, nothing is raised, and the flag is left alone
    // because a later delay may have set it.
    if (_deactivationCount == deactivationsAtStart) {
        Action.Raise();
        _isRunning = false;
    }
}

}  // namespace switchback
