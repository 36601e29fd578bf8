/*
 * Turns the contacts of several colliders into a single enter and a single exit. On creation the
 * trigger gathers its colliders, makes them triggers and puts a listener beside them. The
 * listeners share the trigger's contact count, and only its steps from 0 to 1 and from 1 to 0 are
 * passed on. Disabling the trigger resets the count.
 */
#include "presentation/camera/camera_trigger.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "foundation/scene/layer.h"

namespace switchback {

void CameraTrigger::TriggerListener::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("MainScript", MainScript);
}

void CameraTrigger::TriggerListener::OnTriggerEnter(Collider& other) {
    // With two overlapping colliders the count goes 1, 2, 1, 0, so crossing from one to the other
    // raises nothing.
    if (Counts(other) && ++MainScript->_triggerEnterCount == 1) {
        MainScript->OnCameraEnter();
    }
}

void CameraTrigger::TriggerListener::OnTriggerExit(Collider& other) {
    // The check for a positive count ignores exits whose entry was not counted or was already
    // cleared by disabling.
    if (Counts(other) && MainScript->_triggerEnterCount > 0 && --MainScript->_triggerEnterCount == 0) {
        MainScript->OnCameraExit();
    }
}

bool CameraTrigger::TriggerListener::Counts(const Collider& other) const {
    return MainScript && MainScript->Enabled() &&
           CameraTargetTransformExtender::Match(MainScript->_targetTransform, other);
}

void CameraTrigger::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_targetTransform", _targetTransform);
}

void CameraTrigger::OnCreate() {
    _colliders = Owner().FindAllInChildren<Collider>();
    for (const Ref<Collider>& collider : _colliders) {
        collider->SetIsTrigger(true);
        collider->Owner().SetLayer(Layer::CharacterHitEffectTrigger());
        ListenOn(collider->Owner());
    }
    // Colliders that came on only with the component report a point that is already inside.
    SetCollidersEnabled(Enabled());
}

void CameraTrigger::OnEnable() {
    SetCollidersEnabled(true);
}

void CameraTrigger::OnDisable() {
    // Cleared before the exit runs, so IsInside is already false there and later contact exits do
    // not report a second one.
    if (std::exchange(_triggerEnterCount, 0) > 0) {
        OnCameraExit();
    }
    SetCollidersEnabled(false);
}

void CameraTrigger::ListenOn(SceneObject& object) {
    for (const Ref<TriggerListener>& listener : object.FindAll<TriggerListener>()) {
        // Two colliders on one object share a listener, or each contact would count twice.
        // Listeners of other triggers do not matter here.
        if (listener->MainScript == this) {
            return;
        }
    }
    object.Attach<TriggerListener>()->MainScript = this;
}

void CameraTrigger::SetCollidersEnabled(bool isEnabled) {
    for (const Ref<Collider>& collider : _colliders) {
        // A collider may have been destroyed since the list was made.
        if (collider) {
            collider->SetEnabled(isEnabled);
        }
    }
}

}  // namespace switchback
