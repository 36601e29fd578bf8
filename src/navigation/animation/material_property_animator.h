#pragma once

#include <memory>
#include <string>

#include "engine/render/property_block.h"
#include "engine/scene/component.h"

namespace switchback {

class Material;

/// Fades one number of a material at a steady rate, and is enabled only meanwhile. On an image it works on a copy of
/// the image's material.
class MaterialPropertyAnimator : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    void FadeFloat(float target);

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    float _fadeSpeed = 1.0f;  ///< Units per second.
    std::string _propertyName;
    std::shared_ptr<Material> _material;

    PropertyId _propertyID;
    float _targetFloat = 0.0f;
};

}  // namespace switchback
