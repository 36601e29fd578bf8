#pragma once

#include <memory>
#include <string>

#include "engine/render/property_block.h"
#include "engine/scene/component.h"

namespace switchback {

class Image;
class Material;
class Renderer;

/// Writes one number into a shader property every frame, so that a clip can animate it: on a renderer if it has one,
/// else on its own copy of an image's material.
class ShaderFloatPropertySetter : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    void SetValue(float value) { _value = value; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<Renderer> _renderer;
    Ref<Image> _image;
    std::string _key;
    float _value = 0.0f;

    PropertyBlock _materialPropertyBlock;
    std::shared_ptr<Material> _material;
    PropertyId _keyID;
};

}  // namespace switchback
