#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace switchback {

class Shader;

/// Shows the 3D models under its object only within the image on that object, which becomes invisible.
class UIMask3D : public Component {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnLateFrame() override;

private:
    void MaskChildren() const;
    void MakeImageTheMask() const;

    std::shared_ptr<Shader> _maskShader;
    std::shared_ptr<Shader> _maskedShader;
    float _stencilId = 0.0f;

    int _hierarchyCount = 0;
};

}  // namespace switchback
