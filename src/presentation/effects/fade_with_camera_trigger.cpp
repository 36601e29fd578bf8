/*
 * Ties the active state of a list of objects to a camera trigger: they go inactive when it reports
 * Entered and active again when it reports Exited. Nothing is set before the first of these
 * events.
 */
#include "presentation/effects/fade_with_camera_trigger.h"

#include "engine/assets/fields.h"
#include "presentation/camera/camera_trigger.h"

namespace switchback {

void FadeWithCameraTrigger::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_cameraTrigger", _cameraTrigger);
    field("_objectsToFade", _objectsToFade);
}

void FadeWithCameraTrigger::OnCreate() {
    _cameraTrigger->Entered.Subscribe(this, [this] { SetObjectsActive(false); });
    _cameraTrigger->Exited.Subscribe(this, [this] { SetObjectsActive(true); });
}

void FadeWithCameraTrigger::SetObjectsActive(bool isActive) const {
    for (const Ref<SceneObject>& object : _objectsToFade) {
        // Objects that are gone or were left empty are passed over.
        if (object) {
            object->SetActive(isActive);
        }
    }
}

}  // namespace switchback
