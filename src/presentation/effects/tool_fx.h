#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace switchback {

class Renderer;
class Shader;

/// Lays a colour over the renderer on its object, steadily or as a flash.
class ToolFX : public Component {
public:
    void Operations(OperationVisitor& operation) override;

    const Color& OverlayColor() const { return _overlayColor; }
    void SetOverlayColor(const Color& color);

    /// Warns in red that the tool is too weak for its job: briefly at two tiers short, and longer at four or more.
    void Flash(int tierDiff);
    void Flash(const Color& color, float duration);

    /// Reaches every mesh renderer under the object.
    void SetShaderToMaterials(const std::shared_ptr<Shader>& shader) const;

protected:
    void OnCreate() override;
    void OnDisable() override { WriteOverlay(Colors::Clear); }

private:
    void WriteOverlay(const Color& color) const;

    Ref<Renderer> _renderer;
    Color _overlayColor;
};

}  // namespace switchback
