/*
 * Moves one number of a material towards a target in each late frame and switches itself off on
 * arrival. FadeFloat only stores the target and enables the component. The current value is read
 * back from the material, so a new target in mid-fade carries on from where the number stands.
 */
#include "navigation/animation/material_property_animator.h"

#include "engine/assets/bound_event.h"
#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/scene/time.h"
#include "engine/widgets/graphics/image.h"
#include "foundation/scene/material_extender.h"

namespace switchback {

void MaterialPropertyAnimator::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_fadeSpeed", _fadeSpeed);
    field("_propertyName", _propertyName);
    field("_material", _material);
}

void MaterialPropertyAnimator::Operations(OperationVisitor& operation) {
    Component::Operations(operation);
    operation("FadeFloat", this, &MaterialPropertyAnimator::FadeFloat);
}

void MaterialPropertyAnimator::FadeFloat(float target) {
    _targetFloat = target;
    SetEnabled(true);
}

void MaterialPropertyAnimator::OnCreate() {
    if (const auto image = Owner().Find<Image>()) {
        _material = MaterialExtender::GiveOwnMaterial(*image);
    }
    _propertyID = _propertyName;
    SetEnabled(false);
}

void MaterialPropertyAnimator::OnLateFrame() {
    if (!_material) {
        // Disabled before the throw, so the error comes once for each attempt to fade and not in
        // every frame.
        SetEnabled(false);
        throw MissingReferenceError("There is no material to fade.");
    }
    const float value = MoveTowards(_material->GetFloat(_propertyID), _targetFloat, _fadeSpeed * Time::Delta());
    _material->SetFloat(_propertyID, value);
    // The last step lands on the target itself, so exact comparison works: from 0.9 towards 1 with
    // a step of 0.2 gives 1.
    SetEnabled(value != _targetFloat);
}

}  // namespace switchback
