/*
 * Adapts materials to sprites and images. `SetSpriteTexture` changes the very material it is
 * given, for all who share it, while `GiveOwnMaterial` first separates the image from the others.
 */
#include "foundation/scene/material_extender.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/widgets/graphics/image.h"

namespace switchback::MaterialExtender {
namespace {

/// What an image that names no material is drawn with.
constexpr const char* DefaultWidgetMaterial = "materials/widget";

}  // namespace

void SetSpriteTexture(Material& material, const Sprite& sprite) {
    material.SetMainTexture(sprite.GetTexture());
    if (sprite.IsPacked()) {
        // A sprite with UVs from (0.5, 0) to (0.75, 0.5) gets the offset (0.5, 0) and the scale
        // (0.25, 0.5).
        material.SetTextureOffset(Material::MainTextureId, sprite.Uvs().Min());
        material.SetTextureScale(Material::MainTextureId, sprite.Uvs().Max() - sprite.Uvs().Min());
    }
}

std::shared_ptr<Material> GiveOwnMaterial(Image& image) {
    const std::shared_ptr<Material>& shared = image.GetMaterial();
    // Copies anew on each call, so a material returned by an earlier call is no longer the
    // image's.
    image.SetMaterial((shared ? shared : LoadResource<Material>(DefaultWidgetMaterial))->Copy());
    return image.GetMaterial();
}

}  // namespace switchback::MaterialExtender
