#include "foundation/scene/material_extender.h"

#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace switchback::MaterialExtender {

void SetSpriteTexture(Material& material, const Sprite& sprite) {
    material.SetMainTexture(sprite.GetTexture());
    if (sprite.IsPacked()) {
        material.SetTextureOffset(Material::MainTextureId, sprite.Uvs().Min());
        material.SetTextureScale(Material::MainTextureId, sprite.Uvs().Max() - sprite.Uvs().Min());
    }
}

}  // namespace switchback::MaterialExtender
