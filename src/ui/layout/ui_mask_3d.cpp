/*
 * Checks in each late frame whether the number of objects in the hierarchy has changed, and if so
 * applies the mask again. The renderers below get the masked shader and the image a new material
 * with the mask shader. Both carry the same stencil value, which is what ties the models to their
 * mask.
 */
#include "ui/layout/ui_mask_3d.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/widgets/graphics/image.h"

namespace switchback {
namespace {

constexpr PropertyId StencilProperty = "_Stencil";
/// Before the masked models, which read what the mask writes.
constexpr int MaskQueue = 2000;

// Counts the transform itself too: a root with two childless children gives 3.
int CountTree(const Transform& transform) {
    int count = 1;
    for (int i = 0; i < transform.ChildCount(); ++i) {
        count += CountTree(transform.Child(i));
    }
    return count;
}

}  // namespace

void UIMask3D::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_maskShader", _maskShader);
    field("_maskedShader", _maskedShader);
    field("_stencilId", _stencilId);
}

void UIMask3D::OnLateFrame() {
    const int count = CountTree(GetTransform().Root());
    // The stored count starts at 0 and a tree has at least 1, so the first late frame always
    // applies the mask.
    if (std::exchange(_hierarchyCount, count) != count) {
        MaskChildren();
        MakeImageTheMask();
    }
}

void UIMask3D::MaskChildren() const {
    // Inactive renderers are included because activating one later does not change the count and
    // so would not bring it here.
    for (const Ref<Renderer>& renderer : Owner().FindAllInChildren<Renderer>(Inactive::Include)) {
        for (const std::shared_ptr<Material>& material : renderer->OwnMaterials()) {
            // Skips empty material slots, and materials converted by an earlier pass.
            if (material && material->GetShader() != _maskedShader) {
                material->SetShader(_maskedShader);
                material->SetFloat(StencilProperty, _stencilId);
            }
        }
    }
}

void UIMask3D::MakeImageTheMask() const {
    const auto material = std::make_shared<Material>(_maskShader);
    material->SetFloat(StencilProperty, _stencilId);
    material->SetQueue(MaskQueue);

    const Ref<Image> image = Owner().Find<Image>();
    image->SetMaterial(material);
    // Only the colour is cleared. The image stays enabled, since drawing it is what writes the
    // mask.
    image->SetColor(Colors::Clear);
}

}  // namespace switchback
