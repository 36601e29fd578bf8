/*
 * Writes an overlay colour into the materials of the renderer on the object. SetOverlayColor
 * writes it once, while a flash is a tween that writes it again and again with a falling alpha.
 * Both go through WriteOverlay, which does nothing if OnCreate found no renderer.
 */
#include "presentation/effects/tool_fx.h"

#include "engine/assets/bound_event.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tweens/tween.h"
#include "presentation/effects/shader_hash.h"

namespace switchback {

namespace {

struct Warning {
    int tierDiff;
    float alpha;
    float seconds;
};

constexpr Warning MildWarning{-2, 0.75f, 0.5f};
constexpr Warning StrongWarning{-4, 1.0f, 1.0f};

}  // namespace

void ToolFX::Operations(OperationVisitor& operation) {
    Component::Operations(operation);
    // Flash is overloaded, so the cast picks the version that takes a tier difference.
    operation("Flash", this, static_cast<void (ToolFX::*)(int)>(&ToolFX::Flash));
}

void ToolFX::SetOverlayColor(const Color& color) {
    _overlayColor = color;
    WriteOverlay(color);
}

void ToolFX::Flash(int tierDiff) {
    // The mild warning needs exactly -2 and the strong one -4 or less, so -1 and -3 show nothing.
    if (tierDiff == MildWarning.tierDiff) {
        Flash(Colors::Red.WithAlpha(MildWarning.alpha), MildWarning.seconds);
    } else if (tierDiff <= StrongWarning.tierDiff) {
        Flash(Colors::Red.WithAlpha(StrongWarning.alpha), StrongWarning.seconds);
    }
}

void ToolFX::Flash(const Color& color, float duration) {
    // An earlier flash would go on writing the same property beside the new one.
    KillTweens(*this);
    TweenValue(*this, 1.0f, 0.0f, duration, [this, color](float strength) {
        // The easing holds the colour and then drops it: halfway through, the strength is 1 -
        // 0.5^4 = 0.9375, so an alpha of 0.75 is still about 0.7.
        WriteOverlay(color.WithAlpha(color.a * strength));
    }).Eased(Ease::InQuart);
}

void ToolFX::SetShaderToMaterials(const std::shared_ptr<Shader>& shader) const {
    for (const Ref<MeshRenderer>& renderer : Owner().FindAllInChildren<MeshRenderer>()) {
        for (const std::shared_ptr<Material>& material : renderer->OwnMaterials()) {
            if (material) {
                material->SetShader(shader);
            }
        }
    }
}

void ToolFX::OnCreate() {
    _renderer = Owner().Find<Renderer>();
}

void ToolFX::WriteOverlay(const Color& color) const {
    if (!_renderer) {
        return;
    }
    for (const std::shared_ptr<Material>& material : _renderer->OwnMaterials()) {
        if (material) {
            material->SetColor(ShaderHash::OverlayColor, color);
        }
    }
}

}  // namespace switchback
