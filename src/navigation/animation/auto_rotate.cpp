/*
 * Turns the object a little each frame, scaled by the frame's time so that the rate does not
 * depend on the frame rate: 90 degrees per second over 0.5 seconds adds 45.
 */
#include "navigation/animation/auto_rotate.h"

#include "engine/assets/fields.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace switchback {

void AutoRotate::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("RotationSpeed", RotationSpeed);
}

void AutoRotate::OnFrame() {
    GetTransform().SetLocalRotation(GetTransform().LocalRotation() * FromEuler(RotationSpeed * Time::Delta()));
}

}  // namespace switchback
