/*
 * Prepares a renderer's overrides or an image's material at creation, then writes the current
 * value there on each frame. A value changed by SetValue or through the field is therefore seen at
 * the next write.
 */
#include "foundation/components/shader_float_property_setter.h"

#include "engine/assets/bound_event.h"
#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/widgets/graphics/image.h"
#include "foundation/scene/material_extender.h"

namespace switchback {

void ShaderFloatPropertySetter::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_renderer", _renderer);
    field("_image", _image);
    field("_key", _key);
    field("_value", _value);
}

void ShaderFloatPropertySetter::Operations(OperationVisitor& operation) {
    Component::Operations(operation);
    operation("SetValue", this, &ShaderFloatPropertySetter::SetValue);
}

void ShaderFloatPropertySetter::OnCreate() {
    if (_renderer) {
        // Starts from the overrides already on the renderer, because SetOverrides later hands back
        // the whole block and these should stay in it.
        _materialPropertyBlock = _renderer->Overrides();
    }
    if (_image) {
        _material = MaterialExtender::GiveOwnMaterial(*_image);
    }
    _keyID = _key;
    // Without a key there is no property to write, so the component switches itself off.
    if (_key.empty()) {
        SetEnabled(false);
    }
}

void ShaderFloatPropertySetter::OnFrame() {
    if (_renderer) {
        _materialPropertyBlock.SetFloat(_keyID, _value);
        _renderer->SetOverrides(_materialPropertyBlock);
    } else if (_material) {
        _material->SetFloat(_keyID, _value);
    }
}

}  // namespace switchback
